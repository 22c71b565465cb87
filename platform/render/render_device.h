#pragma once
// The drawing back end. One implementation over SDL's renderer serves both the window and
// the headless software surface, so tests see exactly what players see.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/pixel_image.h"

namespace tw {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // The screen in pixels (the drawable size of the window: high-DPI pixels, not points).
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool headless() const = 0;

    // Draws `list` into the screen frame, which keeps it until the next draw. Without
    // `waitForPictures`, pictures not yet uploaded at the size they are drawn (being prepared,
    // or past this frame's upload allowance) are left out, or shown from a copy at another
    // size, and false comes back: the frame should be drawn again.
    virtual bool DrawFrame(const DrawList& list, bool waitForPictures) = 0;
    // Draws `list` into an off-screen target of the given size and returns its pixels.
    virtual PixelImage DrawOffscreen(const DrawList& list, int width, int height) = 0;
    // The screen frame as last drawn.
    virtual PixelImage ReadFrame() = 0;
    // Shows the frame (window) or does nothing (headless).
    virtual void Present() = 0;
    // Headless only: a new screen size. The window follows its own size.
    virtual void Resize(int width, int height) = 0;
    // Drops uploaded copies of textures nobody holds any more, and copies at a size no
    // longer drawn.
    virtual void ReleaseUnused() = 0;
    // How many bytes of pictures one frame may upload when it does not wait for pictures.
    static constexpr std::size_t kDefaultUploadBytesPerFrame = 2u << 20;
    virtual void SetUploadBytesPerFrame(std::size_t bytes) = 0;
};

// A software renderer on a memory surface; needs no display. Null if SDL cannot make one.
std::unique_ptr<RenderDevice> CreateHeadlessDevice(int width, int height, std::string* error = nullptr);

struct WindowSettings {
    std::string title = "Twinkleling";
    int width = 540;  // points; the drawable may have more pixels on a high-DPI screen
    int height = 960;
    bool vsync = true;
};
// A resizable, high-DPI aware window with an accelerated renderer where there is one.
std::unique_ptr<RenderDevice> CreateWindowDevice(const WindowSettings& settings, std::string* error = nullptr);

}  // namespace tw
