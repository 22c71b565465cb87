/*
 * Passes a capture request on to the render system and hands back its outcome, or logs a warning
 * and returns null when the application has none.
 */
#include "platform/services/screen_capture.h"

#include "platform/core/application.h"
#include "platform/render/render_system.h"

namespace tw {

std::shared_ptr<CaptureOutcome> ScreenCapture::CaptureScreenshot(Application& app, const std::string& filename) {
    RenderSystem* render = FindRenderSystem(app);
    if (!render) {
        app.log().Warning("No screen to capture into " + filename);
        return nullptr;
    }
    return render->CaptureScreenshot(filename);
}

}  // namespace tw
