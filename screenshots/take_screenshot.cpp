/*
 * Asks ScreenShotHandler for a capture, reading the screen's width and height at the moment DoIt
 * runs.
 */
#include "screenshots/take_screenshot.h"

#include "platform/core/application.h"
#include "platform/render/screen.h"
#include "screenshots/screen_shot_handler.h"

namespace tw {

void TakeScreenshot::DoIt() {
    const Screen& screen = app().State<Screen>();
    ScreenShotHandler::TakeScreenshot_Static(app(), screen.width, screen.height);
}

}  // namespace tw
