#pragma once
// The platform's full-screen capture: the screen is written as PNG after the current frame
// is drawn. A relative name is placed in the persistent data path.
#include <string>

namespace tw {

class Application;

struct ScreenCapture {
    // False (with a log line) when there is no renderer to capture.
    static bool CaptureScreenshot(Application& app, const std::string& filename);
};

}  // namespace tw
