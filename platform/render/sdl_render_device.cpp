#include "platform/render/sdl_render_device.h"

#include <algorithm>
#include <string>
#include <cmath>
#include <vector>

namespace tw {

namespace {

constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;

void SetError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}

SDL_Color ToSdl(Rgba8 c) { return {c.r, c.g, c.b, c.a}; }

// An axis-aligned quad (possibly mirrored) can go through the renderer's copy path, which
// the software renderer blits far faster than it fills triangles.
bool AsRectCopy(const DrawQuad& quad, const Texture& texture, float targetHeight, SDL_Rect& src, SDL_FRect& dst,
                SDL_RendererFlip& flip) {
    const auto& c = quad.corners;
    const auto& uv = quad.uvs;
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return false;
    if (uv[0].y != uv[1].y || uv[2].y != uv[3].y || uv[0].x != uv[3].x || uv[1].x != uv[2].x) return false;
    const float left = std::min(c[0].x, c[1].x), right = std::max(c[0].x, c[1].x);
    const float bottom = std::min(c[0].y, c[3].y), top = std::max(c[0].y, c[3].y);
    if (right - left < 0.5f || top - bottom < 0.5f) return true;  // nothing to draw; dst stays empty
    // Mirrored when the texture runs against the screen's direction on that axis.
    const bool mirrorX = (c[1].x < c[0].x) != (uv[1].x < uv[0].x);
    const bool mirrorY = (c[3].y < c[0].y) != (uv[3].y > uv[0].y);
    const float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
    const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
    src = {static_cast<int>(std::lround(u0 * texture.width())), static_cast<int>(std::lround(v0 * texture.height())),
           static_cast<int>(std::lround((u1 - u0) * texture.width())), static_cast<int>(std::lround((v1 - v0) * texture.height()))};
    dst = {left, targetHeight - top, right - left, top - bottom};
    flip = static_cast<SDL_RendererFlip>((mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0));
    return true;
}

// The smallest rectangle holding every pixel that is not fully transparent, and a pixel more
// on each side so that scaled copies sample the same edge.
SDL_Rect ContentBounds(const PixelImage& pixels) {
    int left = pixels.width, right = -1, top = pixels.height, bottom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = pixels.rgba.data() + static_cast<std::size_t>(y) * pixels.width * 4;
        int first = -1, last = -1;
        for (int x = 0; x < pixels.width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {0, 0, 0, 0};
    left = std::max(left - 1, 0), top = std::max(top - 1, 0);
    right = std::min(right + 1, pixels.width - 1), bottom = std::min(bottom + 1, pixels.height - 1);
    return {left, top, right - left + 1, bottom - top + 1};
}

// Piece pictures are mostly transparent: copying only the part with pixels in it spares the
// software renderer blending nothing over most of the screen. The target rectangle shrinks in
// step, on the mirrored side where the copy is mirrored.
void TrimToContent(const SDL_Rect& content, SDL_Rect& src, SDL_FRect& dst, SDL_RendererFlip flip) {
    SDL_Rect kept;
    if (!SDL_IntersectRect(&src, &content, &kept)) {
        src.w = src.h = 0;
        return;
    }
    if (kept.x == src.x && kept.y == src.y && kept.w == src.w && kept.h == src.h) return;
    const float scaleX = dst.w / static_cast<float>(src.w), scaleY = dst.h / static_cast<float>(src.h);
    const int cutLeft = kept.x - src.x, cutRight = src.x + src.w - (kept.x + kept.w);
    const int cutTop = kept.y - src.y, cutBottom = src.y + src.h - (kept.y + kept.h);
    dst.x += static_cast<float>(flip & SDL_FLIP_HORIZONTAL ? cutRight : cutLeft) * scaleX;
    dst.y += static_cast<float>(flip & SDL_FLIP_VERTICAL ? cutBottom : cutTop) * scaleY;
    dst.w = static_cast<float>(kept.w) * scaleX;
    dst.h = static_cast<float>(kept.h) * scaleY;
    src = kept;
}

}  // namespace

std::unique_ptr<RenderDevice> CreateHeadlessDevice(int width, int height, std::string* error) {
    return SdlRenderDevice::Headless(width, height, error);
}

std::unique_ptr<RenderDevice> CreateWindowDevice(const WindowSettings& settings, std::string* error) {
    return SdlRenderDevice::Windowed(settings, error);
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Headless(int width, int height, std::string* error) {
    std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice());
    width = std::max(width, 1);
    height = std::max(height, 1);
    device->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFrameFormat);
    if (!device->surface_) {
        SetError(error, "cannot make the frame surface");
        return nullptr;
    }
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
    device->videoInitialised_ = true;
    // Without a display SDL falls back to drivers that show nothing; a window there would run
    // unseen for ever. They count only when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string chosen = driver ? driver : "";
    if ((chosen == "offscreen" || chosen == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        if (error) *error = "there is no display to show a window on (setting SDL_VIDEODRIVER=" + chosen + " would run it unseen)";
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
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
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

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
    return points > 0 ? static_cast<float>(width()) / points : 1.0f;
}

bool SdlRenderDevice::EnsureFrameTarget() {
    if (!window_) return true;
    const int w = width(), h = height();
    if (frame_ && w == frameWidth_ && h == frameHeight_) return true;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_TARGET, std::max(w, 1), std::max(h, 1));
    frameWidth_ = w;
    frameHeight_ = h;
    return frame_ != nullptr;
}

SdlRenderDevice::Uploaded* SdlRenderDevice::Upload(const DrawQuad& quad) {
    const Texture* key = quad.texture.get();
    if (!key || key->pixels().empty()) return nullptr;
    auto& entry = uploads_[key];
    if (entry.texture && entry.owner.lock().get() != key) {
        // The address belongs to a new texture now.
        SDL_DestroyTexture(entry.texture);
        entry = {};
    }
    const PixelImage& pixels = key->pixels();
    if (entry.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
        if (w != pixels.width || h != pixels.height) {
            SDL_DestroyTexture(entry.texture);
            entry.texture = nullptr;
        }
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
        if (!entry.texture) return nullptr;
        entry.owner = quad.texture;
        entry.version = 0;
    }
    if (entry.version != key->version()) {
        std::vector<std::uint8_t> converted(pixels.rgba.size());
        const int pitch = pixels.width * 4;
        SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pitch,
                          kFrameFormat, converted.data(), pitch);
        SDL_UpdateTexture(entry.texture, nullptr, converted.data(), pitch);
        entry.version = key->version();
        entry.opaque = true;
        for (std::size_t i = 3; i < pixels.rgba.size() && entry.opaque; i += 4) entry.opaque = pixels.rgba[i] == 255;
        entry.content = entry.opaque ? SDL_Rect{0, 0, pixels.width, pixels.height} : ContentBounds(pixels);
    }
    return &entry;
}

void SdlRenderDevice::Draw(const DrawList& list, int targetHeight) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, list.clear.r, list.clear.g, list.clear.b, list.clear.a);
    SDL_RenderClear(renderer_);
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    const float flipY = static_cast<float>(targetHeight);
    bool clipping = false;
    PixelRect clip;
    for (const DrawQuad& quad : list.quads) {
        if (quad.tint.a == 0) continue;
        if (quad.clipped != clipping || (quad.clipped && !(quad.clip == clip))) {
            clipping = quad.clipped;
            clip = quad.clip;
            if (clipping) {
                const SDL_Rect r{static_cast<int>(std::floor(clip.left)), static_cast<int>(std::floor(flipY - clip.top)),
                                 static_cast<int>(std::ceil(clip.right - clip.left)),
                                 static_cast<int>(std::ceil(clip.top - clip.bottom))};
                if (r.w <= 0 || r.h <= 0) clip = {};  // nothing of what follows shows
                else SDL_RenderSetClipRect(renderer_, &r);
            } else {
                SDL_RenderSetClipRect(renderer_, nullptr);
            }
        }
        if (clipping && clip.Empty()) continue;
        Uploaded* uploaded = quad.texture ? Upload(quad) : nullptr;
        SDL_Texture* texture = uploaded ? uploaded->texture : nullptr;
        if (quad.texture && !texture) continue;
        SDL_Rect src;
        SDL_FRect dst{0, 0, 0, 0};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        if (texture && AsRectCopy(quad, *quad.texture, flipY, src, dst, flip)) {
            if (src.w > 0 && src.h > 0) TrimToContent(uploaded->content, src, dst, flip);
            if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) continue;
            // Opaque pictures are copied, not blended: much cheaper in software.
            SDL_SetTextureBlendMode(texture, uploaded->opaque && quad.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(texture, quad.tint.r, quad.tint.g, quad.tint.b);
            SDL_SetTextureAlphaMod(texture, quad.tint.a);
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, flip);
            continue;
        }
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            vertices[i].position = {quad.corners[i].x, flipY - quad.corners[i].y};
            vertices[i].color = ToSdl(quad.tint);
            vertices[i].tex_coord = {quad.uvs[i].x, quad.uvs[i].y};
        }
        SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderDevice::DrawFrame(const DrawList& list) {
    if (window_) {
        if (!EnsureFrameTarget()) return;
        SDL_SetRenderTarget(renderer_, frame_);
        Draw(list, frameHeight_);
        SDL_SetRenderTarget(renderer_, nullptr);
    } else {
        Draw(list, frameHeight_);
    }
    SDL_RenderFlush(renderer_);
}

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
    Draw(list, h);
    PixelImage out = ReadCurrentTarget(w, h);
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
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlRenderDevice::Resize(int w, int h) {
    if (window_) return;
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (w == frameWidth_ && h == frameHeight_) return;
    auto fresh = Headless(w, h, nullptr);
    if (!fresh) return;
    for (auto& [key, entry] : uploads_) entry.texture = nullptr;  // freed with the old renderer
    uploads_.clear();
    std::swap(surface_, fresh->surface_);
    std::swap(renderer_, fresh->renderer_);
    frameWidth_ = w;
    frameHeight_ = h;
}

void SdlRenderDevice::ReleaseUnused() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tw
