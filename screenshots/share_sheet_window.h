#pragma once
// The share sheet as the game draws it, in the player's language: "Save to Pictures" (where
// and as the "Save" button puts its pictures, with its notice), "Open folder", "Copy path" and
// "Cancel". It stands in for the platform's own sheet while the studio is open; closing the
// window any other way cancels too. Every way ends the request once.
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/services/share_sheet.h"

namespace tw {

class AnimateWindow;
class TakeScreenShot;

class ShareSheetWindow : public ComponentOf<ShareSheetWindow> {
public:
    static constexpr const char* kTypeName = "ShareSheetWindow";
    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& f) override;

    void Open(const std::vector<std::string>& files, const ShareRequest::Callback& done);
    void SaveToPictures();
    void OpenFolder();
    void CopyPath();
    void Cancel();

    Ref<SceneObject> sheet;              // the window
    Ref<AnimateWindow> animateWindow;    // its grow and shrink
    Ref<TakeScreenShot> takeScreenShot;  // the "Save" button's pictures
    std::vector<std::string> files;      // of the open request
    bool open = false;

private:
    void Finish(ShareResult result, const std::string& way);
    ShareRequest::Callback done_;
};

}  // namespace tw
