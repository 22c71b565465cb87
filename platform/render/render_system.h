#pragma once
// Draws the scene every frame: cameras with a target texture into their targets, the others
// onto the screen. The frame's draw list is compared with the last one drawn; an unchanged
// frame is not drawn again. Headless, the screen is only drawn when someone reads it.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/frame_system.h"
#include "platform/render/draw_list.h"
#include "platform/render/font_library.h"
#include "platform/render/projection.h"
#include "platform/render/render_device.h"
#include "platform/render/screen_capture_outcome.h"

namespace tw {

class Application;
class Camera;

class RenderSystem : public FrameSystem {
public:
    RenderSystem(Application& app, std::unique_ptr<RenderDevice> device);

    void BeginFrame() override;
    void Render() override;
    void AfterRender() override;
    void EndFrame() override;

    RenderDevice& device() { return *device_; }
    // Headless, draw every frame as a window does (benchmarks), instead of only when read.
    void SetDrawEveryFrame(bool draw) { drawEveryFrame_ = draw; }
    // The next frame is drawn even if it equals the last one (benchmarks of a steady screen).
    void ForgetDrawnFrame() { everDrawn_ = false; }
    FontLibrary& fonts() { return fonts_; }

    // The draw list of the scene as seen through `projection`.
    DrawList BuildList(const Projection& projection, Color clear, bool offscreen = false);
    // The screen as of the last render step (drawn now if that was put off).
    PixelImage ReadScreen();
    // Draws the scene through `camera` (null: the screen's view) into an image of w × h.
    PixelImage RenderView(Camera* camera, int width, int height);
    // Writes the whole screen as PNG after the current frame is drawn. A relative name is
    // placed in the persistent data path. The outcome lands in the returned state then.
    std::shared_ptr<CaptureOutcome> CaptureScreenshot(const std::filesystem::path& file);

    // How many screen frames were really drawn (unchanged ones are not).
    long long drawnFrames() const { return drawnFrames_; }
    // Builds the screen's list and draws it now, as one frame of the window would.
    void RenderScreenNow();

    // The screen's size follows the window (the interface system asks before laying out).
    void SyncScreenSize();

private:
    struct PendingCapture {
        std::filesystem::path file;
        std::shared_ptr<CaptureOutcome> outcome;
    };
    void DrawScreenIfNeeded(bool waitForPictures);

    Application& app_;
    std::unique_ptr<RenderDevice> device_;
    FontLibrary fonts_;
    DrawList frame_;  // what the screen should show
    DrawList drawn_;  // what it shows
    bool everDrawn_ = false;
    bool drawnWhole_ = false;  // the last draw showed every picture of its list
    bool drawEveryFrame_ = false;
    long long drawnFrames_ = 0;
    std::vector<PendingCapture> captures_;
};

// The render system of `app`, or null when the presentation layer is not installed.
RenderSystem* FindRenderSystem(const Application& app);

}  // namespace tw
