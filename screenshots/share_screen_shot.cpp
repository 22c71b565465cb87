/*
 * Offers the file at imagePath to the share sheet and logs the outcome, or only warns when no path
 * has been set.
 */
#include "screenshots/share_screen_shot.h"

#include "platform/core/application.h"
#include "platform/services/share_sheet.h"

namespace tw {

void ShareScreenShot::ShareTheImage() {
    if (imagePath.empty()) {
        log().Warning("There is no picture to share");
        return;
    }
    // The callback holds the application and not this component, so a result may arrive after the
    // component is destroyed.
    Application& application = app();
    ShareRequest(application)
        .AddFile(imagePath)
        .SetCallback([&application](ShareResult result, const std::string& shareTarget) {
            application.log().Info("Share result: " + ShareResultName(result) + ", selected app: " + shareTarget);
        })
        .Share();
}

}  // namespace tw
