#include "platform/services/texture_request.h"

#include <optional>

#include "platform/core/application.h"
#include "platform/render/pixel_scale.h"
#include "platform/render/png_codec.h"

namespace tw {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string FileUrlPath(const std::string& url) {
    static constexpr std::string_view kScheme = "file://";
    if (url.compare(0, kScheme.size(), kScheme) != 0) return {};
    std::string path;
    for (std::size_t i = kScheme.size(); i < url.size(); ++i) {
        // Decodes "%" only when two hex digits follow: "%4a" gives 4 * 16 + 10 = 74, the letter
        // "J". A stray "%" stays as it is.
        if (url[i] == '%' && i + 2 < url.size() && HexValue(url[i + 1]) >= 0 && HexValue(url[i + 2]) >= 0) {
            path += static_cast<char>(HexValue(url[i + 1]) * 16 + HexValue(url[i + 2]));
            i += 2;
        } else {
            path += url[i];
        }
    }
    return path;
}

TextureRequest TextureRequest::Get(Application& app, const std::string& url, int fitWithin) {
    if (auto* system = app.FindSystem<TextureRequestSystem>()) return system->Start(url, fitWithin);
    return app.AddSystem<TextureRequestSystem>(app).Start(url, fitWithin);
}

namespace {

// The picture at `path`, shrunk to fit `fitWithin` (when above 0), in the device's order.
std::optional<DevicePixels> DecodeForDevice(const std::string& path, int fitWithin, std::string* error) {
    auto decoded = LoadPngFile(path, error);
    if (!decoded) return std::nullopt;
    return ToDevicePixels(fitWithin > 0 ? ShrinkToFit(*decoded, fitWithin, fitWithin) : std::move(*decoded));
}

}  // namespace

TextureRequest TextureRequestSystem::Start(const std::string& url, int fitWithin) {
    auto state = std::make_shared<TextureRequest::State>();
    state->url = url;
    // Written by the decode and read after result.get(), which orders the two, so no lock is
    // needed.
    auto pixels = std::make_shared<DevicePixels>();
    const std::string path = FileUrlPath(url);
    std::future<std::string> result;
    if (path.empty()) {
        // A refusal is a result that is ready already, so it takes the same road and arrives in a
        // later frame too.
        std::promise<std::string> refused;
        refused.set_value("Cannot load \"" + url + "\": only file:// addresses are served");
        result = refused.get_future();
    } else {
        auto decode = [path, pixels, fitWithin]() -> std::string {
            std::string error;
            auto decoded = DecodeForDevice(path, fitWithin, &error);
            if (!decoded) return "Cannot load \"" + path + "\": " + error;
            *pixels = std::move(*decoded);
            return {};
        };
#ifdef __EMSCRIPTEN__
        std::promise<std::string> now;  // the browser has no threads: decoded here, delivered next frame
        now.set_value(decode());
        result = now.get_future();
#else
        // Forced onto a thread: a deferred task would never report ready to the wait_for in
        // BeginFrame().
        result = std::async(std::launch::async, std::move(decode));
#endif
    }
    pending_.push_back({state, std::move(result), pixels, path, fitWithin, app_.clock().frameCount});
    return TextureRequest(state);
}

void TextureRequestSystem::BeginFrame() {
    const bool exact = app_.options().deterministic;
    for (auto& p : pending_) {
        if (p.frame >= app_.clock().frameCount) continue;  // never in the frame it was asked in
        // A deterministic run skips this poll and blocks in get(), so a request made in frame 12
        // completes in frame 13 however long the decode takes.
        if (!exact && p.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        p.state->error = p.result.get();
        if (p.state->error.empty()) {
            // Like a picture of the pack: it lets go of its pixels once uploaded, and is read
            // again from its file for another drawn size (a gallery of a thousand pictures
            // would otherwise hold every one twice).
            auto reread = [path = p.path, fitWithin = p.fitWithin] {
                return DecodeForDevice(path, fitWithin, nullptr);
            };
            p.state->texture = std::make_shared<Texture>(std::move(*p.pixels), p.state->url, std::move(reread));
            undrawn_.Arrived(p.state->texture, app_.clock().frameCount);
        } else {
            app_.log().Warning(p.state->error);
        }
        // Set after texture and error are in place; the erase below goes by it.
        p.state->done = true;
    }
    std::erase_if(pending_, [](const Pending& p) { return p.state->done; });
    undrawn_.LetGoOfOld(app_.clock().frameCount);
}

// Keeps the system until running decodes end; get() leaves a future invalid, hence the test.
TextureRequestSystem::~TextureRequestSystem() {
    for (auto& p : pending_)
        if (p.result.valid()) p.result.wait();
}

}  // namespace tw
