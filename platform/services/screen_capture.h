#pragma once
// The platform's full-screen capture: the screen is written as PNG after the current frame
// is drawn. A relative name is placed in the persistent data path.
#include <memory>
#include <string>

#include "platform/render/screen_capture_outcome.h"

namespace tw {

class Application;

struct ScreenCapture {
    // The outcome to look at after the frame; null (with a log line) when there is no
    // renderer to capture.
    static std::shared_ptr<CaptureOutcome> CaptureScreenshot(Application& app, const std::string& filename);
};

}  // namespace tw
