#pragma once
// RenderDevice over an SDL_Renderer: a window's (accelerated where possible) or a software
// renderer on a memory surface. Textures are uploaded on first use and refreshed when their
// version changes; the screen frame lives in a target texture (window) or the surface itself
// (headless), so an unchanged frame need not be drawn again; headless, a frame whose start
// is unchanged is drawn from a copy of the screen after that start.
#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "platform/render/frame_checkpoint.h"
#include "platform/render/render_device.h"

namespace tw {

class SdlRenderDevice : public RenderDevice {
public:
    static std::unique_ptr<SdlRenderDevice> Headless(int width, int height, std::string* error);
    static std::unique_ptr<SdlRenderDevice> Windowed(const WindowSettings& settings, std::string* error);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    int width() const override;
    int height() const override;
    bool headless() const override { return window_ == nullptr; }
    void DrawFrame(const DrawList& list) override;
    PixelImage DrawOffscreen(const DrawList& list, int width, int height) override;
    PixelImage ReadFrame() override;
    void Present() override;
    void Resize(int width, int height) override;
    void ReleaseUnused() override;

    SDL_Window* window() const { return window_; }
    // Window points to drawable pixels (2 on a typical high-DPI screen, 1 headless).
    float PixelsPerPoint() const;

private:
    SdlRenderDevice() = default;
    bool EnsureFrameTarget();
    struct Uploaded {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool opaque = false;
        SDL_Rect content{0, 0, 0, 0};  // the part with any pixel not fully transparent
    };
    Uploaded* Upload(const DrawQuad& quad);
    void Draw(const DrawList& list, int targetHeight);
    // Quads [begin, end) of `list` over what the target already shows.
    void DrawQuads(const DrawList& list, std::size_t begin, std::size_t end, int targetHeight);
    void DrawFrameFromCheckpoint(const DrawList& list);
    PixelImage ReadCurrentTarget(int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // window: the kept screen frame
    int frameWidth_ = 0, frameHeight_ = 0;
    bool videoInitialised_ = false;
    std::unordered_map<const Texture*, Uploaded> uploads_;
    FrameCheckpoint checkpoint_;  // headless: the screen part-way through the last frame
};

}  // namespace tw
