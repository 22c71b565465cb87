#include "platform/render/sdl_render_device.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "platform/core/heap_memory.h"

namespace tw {

namespace {

// As a 32-bit word this is B, G, R, A in memory on a little-endian machine, the order of
// DevicePixels::bgra, so uploads need no conversion.
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;

// Call this straight after the failing SDL call, because SDL_GetError reports the latest error. A
// null `error` means the caller does not want the text.
void SetError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}

SDL_Color ToSdl(Rgba8 c) { return {c.r, c.g, c.b, c.a}; }

SDL_Rect ToSdl(const PixelBox& b) { return {b.x, b.y, b.width, b.height}; }

}  // namespace

std::unique_ptr<RenderDevice> CreateHeadlessDevice(int width, int height, std::string* error) {
    return SdlRenderDevice::Headless(width, height, error);
}

std::unique_ptr<RenderDevice> CreateWindowDevice(const WindowSettings& settings, std::string* error) {
    return SdlRenderDevice::Windowed(settings, error);
}

// The device is held by a unique_ptr from the start, so each early return frees what was made so
// far through the destructor.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Headless(int width, int height, std::string* error) {
    std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice());
    width = std::max(width, 1);
    height = std::max(height, 1);
    device->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFrameFormat);
    if (!device->surface_) {
        SetError(error, "cannot make the frame surface");
        return nullptr;
    }
    // This renderer draws straight into the surface's memory, so the surface has to outlive it.
    device->renderer_ = SDL_CreateSoftwareRenderer(device->surface_);
    if (!device->renderer_) {
        SetError(error, "cannot make the software renderer");
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(device->renderer_, SDL_BLENDMODE_BLEND);
    device->frameWidth_ = width;
    device->frameHeight_ = height;
    return device;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Windowed(const WindowSettings& settings, std::string* error) {
    std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SetError(error, "cannot start SDL video");
        return nullptr;
    }
    // Set once the start has succeeded, so that the destructor quits the video subsystem exactly
    // when this device started it.
    device->videoInitialised_ = true;
    // Without a display SDL falls back to drivers that show nothing; a window there would run
    // unseen for ever. They count only when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string chosen = driver ? driver : "";
    if ((chosen == "offscreen" || chosen == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        // Written without SetError: no SDL call has failed here, so SDL_GetError would have
        // nothing fitting to add.
        if (error)
            *error =
                "there is no display to show a window on (setting SDL_VIDEODRIVER=" + chosen + " would run it unseen)";
        return nullptr;
    }
    // Asks for linear filtering. SDL reads the hint when a texture is created, so it has to be set
    // before the first one is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // With high-DPI allowed the drawable area can have more pixels than the window has points;
    // width(), height() and PixelsPerPoint tell the two apart.
    device->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(settings.width, 1), std::max(settings.height, 1),
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!device->window_) {
        SetError(error, "cannot open the window");
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (settings.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    device->renderer_ = SDL_CreateRenderer(device->window_, -1, flags);
    // A machine without an accelerated renderer still gets a window, drawn in software.
    if (!device->renderer_) device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!device->renderer_) {
        SetError(error, "cannot make a renderer for the window");
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(device->renderer_, SDL_BLENDMODE_BLEND);
    if (!device->EnsureFrameTarget()) {
        SetError(error, "cannot make the frame texture");
        return nullptr;
    }
    return device;
}

SdlRenderDevice::~SdlRenderDevice() {
    // Destroying the renderer frees every texture made with it.
    uploads_.clear();
    preparing_.clear();
    // The order matters: the renderer goes before the surface or window it draws on, and the video
    // subsystem goes last.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// With a window the size is asked for anew on each call, so it can differ from frameWidth_ after a
// resize until EnsureFrameTarget has run.
int SdlRenderDevice::width() const {
    if (!window_) return frameWidth_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::height() const {
    if (!window_) return frameHeight_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

float SdlRenderDevice::PixelsPerPoint() const {
    if (!window_) return 1.0f;
    int points = 0, h = 0;
    SDL_GetWindowSize(window_, &points, &h);
    // A window 540 points wide with 1080 pixels of output gives 2. A window reported as 0 points
    // wide gives 1 instead of a division by zero.
    return points > 0 ? static_cast<float>(width()) / points : 1.0f;
}

// Makes the frame texture again when the window's pixel size has changed; what was drawn in the
// old one is lost. After a failure frame_ is null, so the next call tries again.
bool SdlRenderDevice::EnsureFrameTarget() {
    if (!window_) return true;
    const int w = width(), h = height();
    if (frame_ && w == frameWidth_ && h == frameHeight_) return true;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_TARGET, std::max(w, 1), std::max(h, 1));
    // The measured size is stored, not the one raised to 1, so a window of no size compares equal
    // next time and the texture is not remade.
    frameWidth_ = w;
    frameHeight_ = h;
    return frame_ != nullptr;
}

// Tells whether this draw may still upload these pixels. With an allowance of 100 bytes and 80
// used, 20 more fit and 21 do not. A draw that waits for pictures has no limit.
bool SdlRenderDevice::HasUploadRoom(const DevicePixels& pixels) const {
    // The first upload of a frame always goes, so a picture larger than the allowance still shows.
    return waitForPictures_ || uploadedBytes_ == 0 || uploadedBytes_ + pixels.bgra.size() <= uploadBytesPerFrame_;
}

SdlRenderDevice::Uploaded* SdlRenderDevice::UploadNow(const CopyKey& key, const TexturePtr& texture,
                                                      const DevicePixels& pixels) {
    CopiesChanged();
    Uploaded& entry = uploads_[key];
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry = {};
    entry.texture = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!entry.texture) {
        uploads_.erase(key);
        return nullptr;
    }
    SDL_UpdateTexture(entry.texture, nullptr, pixels.bgra.data(), pixels.width * 4);
    uploadedBytes_ += pixels.bgra.size();
    entry.owner = texture;
    entry.version = texture->version();
    entry.opaque = pixels.opaque;
    if (key.Plain()) opacity_[texture.get()] = {texture, texture->version(), pixels.opaque};
    entry.content = ToSdl(pixels.content);
    entry.width = pixels.width;
    entry.height = pixels.height;
    entry.lastUsed = drawCount_;
    // The device's copy is the only one a picture read from a file needs.
    if (texture->devicePixels() && texture->reread()) freedBytes_ += pixels.bgra.size();
    texture->DropDevicePixels();
    return &entry;
}

void SdlRenderDevice::Prepare(const CopyKey& key, const TexturePtr& texture) {
    Preparing& job = preparing_[key];
    job.owner = texture;
    job.version = texture->version();
    const int w = key.width, h = key.height;
    const bool ownSize = w == texture->width() && h == texture->height();
    const Rgba8 tint{static_cast<std::uint8_t>(key.tint >> 16), static_cast<std::uint8_t>(key.tint >> 8),
                     static_cast<std::uint8_t>(key.tint), 255};
    const bool tinted = key.tint != kUntinted, turned = key.turn != 0 || key.mirror;
    const double degrees = key.turn / 100.0;
    const bool mirror = key.mirror;
    // At the drawn size, then tinted, then turned.
    auto finish = [=](DevicePixels sized) -> std::optional<PreparedPixels> {
        if (tinted) MultiplyTint(sized, tint);
        if (turned) return Turn(sized, degrees, mirror);
        return PreparedPixels{std::move(sized)};
    };
    auto fit = [=](std::optional<DevicePixels> pixels) -> std::optional<PreparedPixels> {
        if (!pixels) return std::nullopt;
        return finish(ownSize ? std::move(*pixels) : Resample(*pixels, w, h));
    };
    if (auto held = texture->devicePixels()) {
        job.pixels = preparers_.Submit([=] { return finish(ownSize ? DevicePixels(*held) : Resample(*held, w, h)); });
    } else if (!texture->pixels().empty()) {
        job.pixels = preparers_.Submit([rgba = texture->pixels(), fit] { return fit(ToDevicePixels(rgba)); });
    } else if (texture->reread()) {
        job.pixels = preparers_.Submit([reread = texture->reread(), fit] { return fit(reread()); });
    } else {
        preparing_.erase(key);
    }
}

SdlRenderDevice::Uploaded* SdlRenderDevice::Find(const CopyKey& key, const TexturePtr& texture) {
    auto it = uploads_.find(key);
    if (it == uploads_.end()) return nullptr;
    Uploaded& entry = it->second;
    // The key holds a bare address, which a later texture may get. The weak owner tells the two
    // apart, as lock() gives null once the first texture is gone.
    if (entry.owner.lock() == texture && entry.version == texture->version()) return &entry;
    // A changed picture, or a new texture at a freed one's address.
    SDL_DestroyTexture(entry.texture);
    uploads_.erase(it);
    CopiesChanged();
    return nullptr;
}

SdlRenderDevice::Uploaded* SdlRenderDevice::AnyCopyOf(const TexturePtr& texture) {
    Uploaded* best = nullptr;
    for (auto& [key, entry] : uploads_) {
        if (key.texture != texture.get() || !key.Plain() || entry.owner.lock() != texture ||
            entry.version != texture->version())
            continue;
        if (!best || entry.width * entry.height > best->width * best->height) best = &entry;
    }
    return best;
}

SdlRenderDevice::Uploaded* SdlRenderDevice::TakePrepared(const CopyKey& key, const TexturePtr& texture) {
    auto it = preparing_.find(key);
    if (it == preparing_.end()) return nullptr;
    Preparing& job = it->second;
    if (job.owner.lock() != texture || job.version != texture->version()) {
        preparing_.erase(it);
        return nullptr;
    }
    if (!job.done) {
        if (!waitForPictures_ && job.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return nullptr;
        try {
            job.ready = job.pixels.get();
        } catch (const std::exception&) {
            job.ready.reset();
        }
        job.done = true;
    }
    if (!job.ready) {  // the file could not be read again: nothing to show
        preparing_.erase(it);
        return nullptr;
    }
    if (!HasUploadRoom(job.ready->pixels)) return nullptr;
    const PreparedPixels prepared = std::move(*job.ready);
    preparing_.erase(it);
    Uploaded* copy = UploadNow(key, texture, prepared.pixels);
    if (copy) {
        copy->pivotX = prepared.pivotX;
        copy->pivotY = prepared.pivotY;
        for (const PixelBox& band : prepared.bands) copy->bands.push_back(ToSdl(band));
    }
    return copy;
}

SdlRenderDevice::Uploaded* SdlRenderDevice::CopyAt(const TexturePtr& texture, int w, int h) {
    const CopyKey key{texture.get(), w, h};
    if (Uploaded* copy = Find(key, texture)) return Use(copy);
    if (Uploaded* copy = TakePrepared(key, texture)) return Use(copy);
    const bool ownSize = w == texture->width() && h == texture->height();
    if (ownSize) {
        // From pixels at hand: upload now. A picture that let go of them is read again.
        if (auto held = texture->devicePixels())
            return HasUploadRoom(*held) ? Use(UploadNow(key, texture, *held)) : nullptr;
        if (!texture->pixels().empty()) {
            const DevicePixels converted = ToDevicePixels(texture->pixels());
            return HasUploadRoom(converted) ? Use(UploadNow(key, texture, converted)) : nullptr;
        }
        if (!preparing_.count(key)) Prepare(key, texture);
        return waitForPictures_ ? Use(TakePrepared(key, texture)) : nullptr;
    }
    // Another size: in play made once the picture is drawn at it two draws running (a zoom in
    // motion asks for a new size every frame), shown meanwhile from any copy there is, scaled.
    // A draw that waits for pictures shows exactly that size.
    const bool steady = AskedTwoDrawsRunning(key, texture);
    Uploaded* other = AnyCopyOf(texture);
    if (!other && !texture->devicePixels() && !texture->pixels().empty()) {
        // A picture made in memory (text): its own copy is cheap, show it scaled at once.
        other = CopyAt(texture, texture->width(), texture->height());
    }
    if ((steady || !other || waitForPictures_) && !preparing_.count(key)) Prepare(key, texture);
    if (waitForPictures_ && preparing_.count(key)) return Use(TakePrepared(key, texture));
    if (other && (!steady || preparing_.count(key))) standInWaiting_ = true;
    return other ? Use(other) : nullptr;
}

bool SdlRenderDevice::AskedTwoDrawsRunning(const CopyKey& key, const TexturePtr& texture) {
    AskedSize& asked = asked_[key];
    if (asked.owner.lock() != texture || asked.lastDraw < drawCount_ - 1) asked = {texture, drawCount_, drawCount_};
    asked.lastDraw = drawCount_;
    return asked.firstDraw < drawCount_;
}

SdlRenderDevice::Uploaded* SdlRenderDevice::VariantAt(const CopyKey& key, const TexturePtr& texture) {
    if (Uploaded* copy = Find(key, texture)) return Use(copy);
    if (Uploaded* copy = TakePrepared(key, texture)) return Use(copy);
    // Like a new size: a turn or a tint in motion asks for a new variant every frame.
    const bool steady = AskedTwoDrawsRunning(key, texture);
    if ((steady || waitForPictures_) && !preparing_.count(key)) Prepare(key, texture);
    return waitForPictures_ ? Use(TakePrepared(key, texture)) : nullptr;
}

std::optional<SdlRenderDevice::CopyKey> SdlRenderDevice::VariantKey(const DrawOp& op) {
    const Texture* texture = op.quad->texture.get();
    if (!texture) return std::nullopt;
    const Rgba8 t = op.quad->tint;
    const std::uint32_t tint = static_cast<std::uint32_t>(t.r) << 16 | static_cast<std::uint32_t>(t.g) << 8 | t.b;
    if (op.kind == DrawOp::Kind::Copy) {
        if (tint == kUntinted) return std::nullopt;
        const auto [w, h] = CopySize(op);
        return CopyKey{texture, w, h, tint};
    }
    if (op.kind != DrawOp::Kind::Triangles || !op.turn) return std::nullopt;
    const SDL_Rect whole{0, 0, texture->width(), texture->height()};
    if (!SDL_RectEquals(&op.turn->src, &whole)) return std::nullopt;  // a part of a picture: SDL turns it
    const int w = std::max(1, static_cast<int>(std::lround(op.turn->dst.w)));
    const int h = std::max(1, static_cast<int>(std::lround(op.turn->dst.h)));
    int turn = static_cast<int>(std::lround(op.turn->angle * 100.0)) % 36000;
    if (turn <= 0) turn += 36000;  // never 0, which is the unturned copy
    return CopyKey{texture, w, h, tint, turn, op.turn->flip != SDL_FLIP_NONE};
}

void SdlRenderDevice::AddTurnedCopy(const DrawOp& op, const Uploaded& copy, std::vector<DrawOp>& out) {
    const SDL_FRect& around = op.turn->dst;
    const int x = static_cast<int>(std::lround(around.x + around.w / 2.0 - copy.pivotX));
    const int y = static_cast<int>(std::lround(around.y + around.h / 2.0 - copy.pivotY));
    DrawOp band = op;
    band.kind = DrawOp::Kind::Copy;
    band.texture = copy.texture;
    band.flip = SDL_FLIP_NONE;
    band.turn.reset();
    band.opaque = false;
    band.modulate = {255, 255, 255, op.quad->tint.a};
    for (const SDL_Rect& part : copy.bands) {
        band.src = part;
        band.dst = {x + part.x, y + part.y, part.w, part.h};
        out.push_back(band);
    }
}

// Marks a copy as drawn now, which ReleaseUnused goes by, and adds it to the list that
// DrawFrameNow saves with its plan. Null passes through.
SdlRenderDevice::Uploaded* SdlRenderDevice::Use(Uploaded* copy) {
    if (copy) {
        copy->lastUsed = drawCount_;
        planCopies_.push_back(copy);
    }
    return copy;
}

// The size at which the whole picture must exist so that its `src` part covers `dst` pixel for
// pixel. If 50 pixels of a picture 200 wide are drawn 100 wide, the copy is 200 × 100 / 50 = 400
// wide. The op must have a texture.
std::pair<int, int> SdlRenderDevice::CopySize(const DrawOp& op) {
    const Texture& texture = *op.quad->texture;
    int w = texture.width(), h = texture.height();
    // Turned copies take their source rectangle in pixels of the picture's own size, so they need
    // that copy.
    if (op.kind == DrawOp::Kind::Triangles) return {w, h};
    // Drawn at another size than its own: a copy made at that size, drawn 1 : 1.
    if (op.dst.w != op.src.w)
        w = std::max(1, static_cast<int>(std::lround(static_cast<double>(w) * op.dst.w / op.src.w)));
    if (op.dst.h != op.src.h)
        h = std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * op.dst.h / op.src.h)));
    return {w, h};
}

// False also stands for not known yet. That costs some speed but no correctness: the picture is
// blended and hides nothing behind it.
bool SdlRenderDevice::KnownOpaque(const TexturePtr& texture) const {
    if (auto held = texture->devicePixels()) return held->opaque;
    // Once uploaded the picture has let go of its pixels; its copies, at whatever size (a
    // stretched background has none at its own), tell.
    auto it = opacity_.find(texture.get());
    return it != opacity_.end() && it->second.version == texture->version() && it->second.owner.lock() == texture &&
           it->second.opaque;
}

std::vector<DrawOp> SdlRenderDevice::PlanOps(const DrawList& list, int targetWidth, int targetHeight, bool& complete) {
    const float flipY = static_cast<float>(targetHeight);
    planCopies_.clear();
    standInWaiting_ = false;
    std::vector<DrawOp> ops;
    ops.reserve(list.quads.size());
    // Where everything lands first, so that nothing hidden is uploaded or prepared.
    for (const DrawQuad& quad : list.quads) {
        if (quad.tint.a == 0) continue;
        DrawOp op;
        op.quad = &quad;
        op.modulate = quad.tint;
        if (quad.clipped) {
            op.clip = ClipRect(quad.clip, flipY);
            if (op.clip->w <= 0 || op.clip->h <= 0) continue;  // nothing of it shows
        }
        const bool solidTint = quad.tint.a == 255;
        const Texture* texture = quad.texture.get();
        if (texture && (texture->width() <= 0 || texture->height() <= 0)) continue;
        std::optional<CopyPlace> place;
        if (texture) place = PlaceCopy(quad, texture->width(), texture->height(), flipY);
        if (place) {
            if (place->dst.w <= 0 || place->dst.h <= 0 || place->src.w <= 0 || place->src.h <= 0) continue;
            op.kind = DrawOp::Kind::Copy;
            op.src = place->src;
            op.dst = place->dst;
            op.flip = place->flip;
            op.opaque = solidTint && KnownOpaque(quad.texture);
        } else if (auto rect = texture ? std::nullopt : PlaceRect(quad, flipY)) {
            if (rect->w <= 0 || rect->h <= 0) continue;
            op.kind = DrawOp::Kind::Fill;
            op.dst = *rect;
            op.opaque = solidTint;
        } else {
            op.kind = DrawOp::Kind::Triangles;
            op.dst = QuadBounds(quad, flipY);
            if (texture) op.turn = PlaceTurned(quad, texture->width(), texture->height(), flipY);
        }
        ops.push_back(op);
    }
    coversTarget_ = HideCovered(ops, targetWidth, targetHeight);
    if (waitForPictures_) {
        // Everything this draw waits for is made side by side before it waits for the first.
        for (const DrawOp& op : ops) {
            if (op.hidden || !op.quad->texture) continue;
            const TexturePtr& texture = op.quad->texture;
            if (const auto variant = VariantKey(op)) {
                if (!preparing_.count(*variant) && !Find(*variant, texture)) Prepare(*variant, texture);
                continue;
            }
            const auto [w, h] = CopySize(op);
            const CopyKey key{texture.get(), w, h};
            const bool atHand = (w == texture->width() && h == texture->height()) &&
                                (texture->devicePixels() || !texture->pixels().empty());
            if (!atHand && !preparing_.count(key) && !Find(key, texture)) Prepare(key, texture);
        }
    }
    std::vector<std::pair<std::size_t, const Uploaded*>> turnedCopies;  // ops drawn from turned variants
    for (DrawOp& op : ops) {
        if (op.hidden || !op.quad->texture) continue;
        const TexturePtr& texture = op.quad->texture;
        const int ownW = texture->width(), ownH = texture->height();
        Uploaded* variant = nullptr;
        if (const auto key = VariantKey(op)) {
            variant = VariantAt(*key, texture);
            // Until it is made SDL tints or turns the plain copy, and the frame is drawn again.
            if (!variant) complete = false;
        }
        if (variant && op.kind == DrawOp::Kind::Triangles) {
            turnedCopies.emplace_back(&op - ops.data(), variant);
            continue;
        }
        if (op.kind == DrawOp::Kind::Triangles) {
            Uploaded* copy = CopyAt(texture, ownW, ownH);
            op.texture = copy ? copy->texture : nullptr;
        } else {
            const auto [w, h] = CopySize(op);
            Uploaded* copy = variant ? variant : CopyAt(texture, w, h);
            if (copy) {
                if (variant) op.modulate = {255, 255, 255, op.quad->tint.a};
                op.texture = copy->texture;
                op.opaque = copy->opaque && op.quad->tint.a == 255;
                if (copy->width != ownW || copy->height != ownH) {
                    const double sx = static_cast<double>(copy->width) / ownW,
                                 sy = static_cast<double>(copy->height) / ownH;
                    const SDL_Rect s = op.src;
                    const int x0 = static_cast<int>(std::lround(s.x * sx)),
                              y0 = static_cast<int>(std::lround(s.y * sy));
                    op.src = {x0, y0, static_cast<int>(std::lround((s.x + s.w) * sx)) - x0,
                              static_cast<int>(std::lround((s.y + s.h) * sy)) - y0};
                }
                TrimToContent(copy->content, op.src, op.dst, op.flip);
                if (op.dst.w <= 0 || op.dst.h <= 0 || op.src.w <= 0 || op.src.h <= 0) {
                    op.hidden = true;
                    continue;
                }
            }
        }
        if (!op.texture) {
            op.hidden = true;
            complete = false;
        }
    }
    if (turnedCopies.empty()) return ops;
    std::vector<DrawOp> expanded;
    expanded.reserve(ops.size() + turnedCopies.size() * 8);
    auto next = turnedCopies.begin();
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (next != turnedCopies.end() && next->first == i) {
            AddTurnedCopy(ops[i], *next->second, expanded);
            ++next;
        } else {
            expanded.push_back(ops[i]);
        }
    }
    return expanded;
}

// Starts a new draw: the count is the clock for lastUsed, and the upload allowance is open again.
void SdlRenderDevice::BeginDraw(bool waitForPictures) {
    ++drawCount_;
    waitForPictures_ = waitForPictures;
    uploadedBytes_ = 0;
}

// Plans and draws a list once, without touching the saved frame plan. PlanOps does overwrite
// planCopies_ and coversTarget_, which is why the plan keeps its own copies of what it needs from
// them.
bool SdlRenderDevice::Draw(const DrawList& list, int targetWidth, int targetHeight, bool waitForPictures) {
    BeginDraw(waitForPictures);
    bool complete = true;
    ops_ = PlanOps(list, targetWidth, targetHeight, complete);
    lastOps_ = &ops_;
    // Under an opaque picture over the whole target a clear would only be painted over.
    Issue(ops_, list.clear, !coversTarget_ || !complete, targetHeight);
    return complete;
}

void SdlRenderDevice::Issue(const std::vector<DrawOp>& ops, Rgba8 clear, bool clearFirst, int targetHeight) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    cleared_.reset();
    if (clearFirst) {
        cleared_ = clear;
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer_);
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    const float flipY = static_cast<float>(targetHeight);
    std::optional<SDL_Rect> clip;
    for (const DrawOp& op : ops) {
        if (op.hidden) continue;
        if (op.clip.has_value() != clip.has_value() || (op.clip && !SDL_RectEquals(&*op.clip, &*clip))) {
            clip = op.clip;
            SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
        }
        const DrawQuad& quad = *op.quad;
        const Rgba8 tint = op.modulate;
        switch (op.kind) {
            case DrawOp::Kind::Copy:
                // Opaque pictures are copied, not blended: much cheaper in software.
                SDL_SetTextureBlendMode(op.texture, op.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(op.texture, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(op.texture, tint.a);
                if (op.flip == SDL_FLIP_NONE)
                    SDL_RenderCopy(renderer_, op.texture, &op.src, &op.dst);
                else
                    SDL_RenderCopyEx(renderer_, op.texture, &op.src, &op.dst, 0.0, nullptr, op.flip);
                break;
            case DrawOp::Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer_, op.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
                SDL_RenderFillRect(renderer_, &op.dst);
                break;
            case DrawOp::Kind::Triangles: {
                if (op.texture) SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
                if (op.texture && op.turn) {
                    SDL_SetTextureColorMod(op.texture, tint.r, tint.g, tint.b);
                    SDL_SetTextureAlphaMod(op.texture, tint.a);
                    SDL_RenderCopyExF(renderer_, op.texture, &op.turn->src, &op.turn->dst, op.turn->angle, nullptr,
                                      op.turn->flip);
                    break;
                }
                SDL_Vertex vertices[4];
                for (int i = 0; i < 4; ++i) {
                    vertices[i].position = {quad.corners[i].x, flipY - quad.corners[i].y};
                    vertices[i].color = ToSdl(tint);
                    vertices[i].tex_coord = {quad.uvs[i].x, quad.uvs[i].y};
                }
                SDL_RenderGeometry(renderer_, op.texture, vertices, 4, kIndices, 6);
                break;
            }
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// An unchanged epoch means that no copy was added or destroyed, so the texture pointers in the
// saved ops still hold. The list is compared last, being the costliest check.
bool SdlRenderDevice::FramePlanHolds(const DrawList& list, int targetWidth, int targetHeight) const {
    const FramePlan& plan = framePlan_;
    return plan.valid && plan.copiesEpoch == copiesEpoch_ && plan.width == targetWidth && plan.height == targetHeight &&
           plan.list == list;
}

bool SdlRenderDevice::DrawFrameNow(const DrawList& list, bool waitForPictures) {
    // A steady screen asks for the same list frame after frame: where everything lands and
    // which copy draws it are known already, and only the drawing is done again.
    if (FramePlanHolds(list, frameWidth_, frameHeight_)) {
        BeginDraw(waitForPictures);
        for (Uploaded* copy : framePlan_.copies) copy->lastUsed = drawCount_;
        lastOps_ = &framePlan_.ops;
        Issue(framePlan_.ops, framePlan_.list.clear, framePlan_.clearFirst, frameHeight_);
        return true;
    }
    FramePlan& plan = framePlan_;
    plan.list = list;
    // A plan that uploads was made before knowing those pictures (which are opaque, which
    // hide others): it is made once more next time, and kept from then on.
    plan.copiesEpoch = copiesEpoch_;
    BeginDraw(waitForPictures);
    bool complete = true;
    plan.ops = PlanOps(plan.list, frameWidth_, frameHeight_, complete);
    plan.copies = planCopies_;
    plan.clearFirst = !coversTarget_ || !complete;
    plan.width = frameWidth_;
    plan.height = frameHeight_;
    plan.valid = complete && !standInWaiting_;
    lastOps_ = &plan.ops;
    Issue(plan.ops, plan.list.clear, plan.clearFirst, frameHeight_);
    return plan.valid;
}

// With a window the picture goes into frame_ and not straight to the screen, so that ReadFrame can
// still read it and Present can show it again. False means a picture was missing or there was no
// target.
bool SdlRenderDevice::DrawFrame(const DrawList& list, bool waitForPictures) {
    bool complete = true;
    if (window_) {
        if (!EnsureFrameTarget()) return false;
        SDL_SetRenderTarget(renderer_, frame_);
        complete = DrawFrameNow(list, waitForPictures);
        SDL_SetRenderTarget(renderer_, nullptr);
    } else {
        complete = DrawFrameNow(list, waitForPictures);
    }
    // SDL may hold drawing calls back in a queue; flushing makes them reach the target now.
    SDL_RenderFlush(renderer_);
    return complete;
}

// Reads the whole current target, so w and h must be its size: the buffer is made from them. After
// a failed read a fresh image is returned instead of one that may be partly filled.
PixelImage SdlRenderDevice::ReadCurrentTarget(int w, int h) {
    PixelImage out(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0)
        return PixelImage(w, h);
    return out;
}

PixelImage SdlRenderDevice::DrawOffscreen(const DrawList& list, int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    SDL_Texture* target = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return PixelImage(w, h);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    // Waits for the pictures, because this image is drawn once and no later frame would fill in
    // what is missing.
    Draw(list, w, h, true);
    PixelImage out = ReadCurrentTarget(w, h);
    // The earlier target is put back before the temporary one is destroyed, so the caller's
    // drawing goes on where it was.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_DestroyTexture(target);
    return out;
}

PixelImage SdlRenderDevice::ReadFrame() {
    if (window_) {
        if (!frame_) return {};
        SDL_SetRenderTarget(renderer_, frame_);
        PixelImage out = ReadCurrentTarget(frameWidth_, frameHeight_);
        SDL_SetRenderTarget(renderer_, nullptr);
        return out;
    }
    return ReadCurrentTarget(frameWidth_, frameHeight_);
}

void SdlRenderDevice::Present() {
    if (!window_ || !frame_) return;
    // After a present the contents of the back buffer are undefined, so it is cleared before the
    // frame is stretched over the window.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

// Changes the size of a headless device; a window's size is followed by EnsureFrameTarget instead.
// The new surface and renderer are made first, so a failure leaves the device as it was.
void SdlRenderDevice::Resize(int w, int h) {
    if (window_) return;
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (w == frameWidth_ && h == frameHeight_) return;
    auto fresh = Headless(w, h, nullptr);
    if (!fresh) return;
    // Copies go with the old renderer; pictures that let go of their pixels are read again.
    uploads_.clear();
    CopiesChanged();
    // After the swap `fresh` owns the old pair, and its destructor frees the renderer before the
    // surface. Jobs in preparing_ hold plain pixels and not SDL textures, so they remain usable.
    std::swap(surface_, fresh->surface_);
    std::swap(renderer_, fresh->renderer_);
    frameWidth_ = w;
    frameHeight_ = h;
}

std::size_t SdlRenderDevice::CopyBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : uploads_) bytes += static_cast<std::size_t>(entry.width) * entry.height * 4;
    return bytes;
}

void SdlRenderDevice::ReleaseUnused() {
    // A copy not drawn for a while goes when another size of the same picture is drawn now
    // (the picture was zoomed, or first drawn at its own size).
    constexpr long long kIdleDraws = 60;
    std::unordered_map<const Texture*, long long> latestUse;
    for (const auto& [key, entry] : uploads_) {
        long long& latest = latestUse[key.texture];
        latest = std::max(latest, entry.lastUsed);
    }
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        const Uploaded& entry = it->second;
        const bool superseded = entry.lastUsed + kIdleDraws < latestUse[it->first.texture];
        if (entry.owner.expired() || superseded) {
            if (entry.texture) SDL_DestroyTexture(entry.texture);
            it = uploads_.erase(it);
            CopiesChanged();
        } else {
            ++it;
        }
    }
    // Past a budget, copies not drawn lately go, the least lately drawn first (the pictures of
    // a room or a window no longer shown); a picture is read again when it is next drawn.
    // Lately: in the last draw (the screen as it stands), or since this last ran and within
    // the last 60 draws (a gallery paged through shows each page in a draw or two).
    std::vector<decltype(uploads_)::iterator> idle;
    std::size_t idleBytes = 0;
    for (auto it = uploads_.begin(); it != uploads_.end(); ++it) {
        const long long used = it->second.lastUsed;
        if (used >= drawCount_ || (used > drawsAtLastRelease_ && used + kIdleDraws >= drawCount_)) continue;
        idle.push_back(it);
        idleBytes += static_cast<std::size_t>(it->second.width) * it->second.height * 4;
    }
    if (idleBytes > kIdleCopyBytes) {
        std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        for (auto it : idle) {
            if (idleBytes <= kIdleCopyBytes) break;
            const std::size_t bytes = static_cast<std::size_t>(it->second.width) * it->second.height * 4;
            idleBytes -= bytes;
            freedBytes_ += bytes;
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            uploads_.erase(it);
            CopiesChanged();
        }
    }
    drawsAtLastRelease_ = drawCount_;
    if (freedBytes_ >= kFreedBytesToReturn) {
        ReturnFreedMemory();
        freedBytes_ = 0;
    }
    std::erase_if(preparing_, [](const auto& job) { return job.second.owner.expired(); });
    std::erase_if(asked_, [this](const auto& asked) {
        return asked.second.owner.expired() || asked.second.lastDraw < drawCount_ - 1;
    });
    std::erase_if(opacity_, [](const auto& known) { return known.second.owner.expired(); });
}

}  // namespace tw
