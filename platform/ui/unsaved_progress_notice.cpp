/*
 * Turns the first failed write into one warning in the log and one panel on screen. A failure
 * arrives through Report or from the preferences store, which EndFrame polls; either way the
 * system keeps the folder and EndFrame builds the panel. The panel closes by itself or by a tap.
 */
#include "platform/ui/unsaved_progress_notice.h"

#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"

namespace tw {

namespace {

// Above every window of the game.
constexpr int kSortingOrder = 30000;

std::string NoticeText(const std::filesystem::path& folder) {
    return "Your progress cannot be saved: the folder " + folder.string() +
           " cannot be written. You can go on playing, but what you do now is lost when the game closes.";
}

}  // namespace

Task UnsavedProgressPanel::CloseLater() {
    co_await WaitRealSeconds(kSeconds);
    Close();
}

void UnsavedProgressNotice::Report(const std::filesystem::path& folder) {
    // Later reports, even for another folder, are dropped here: no second log line, and the first
    // path stays.
    if (reported_) return;
    reported_ = true;
    folder_ = folder;
    app_.log().Warning(NoticeText(folder));
}

void UnsavedProgressNotice::EndFrame() {
    if (!reported_ && app_.prefs().lastSaveFailed()) Report(app_.prefs().File().parent_path());
    // A report can come before any scene is current, so it waits here from frame to frame until
    // one is.
    if (reported_ && !shown_ && !app_.currentScene().empty()) Show();
}

void UnsavedProgressNotice::Show() {
    shown_ = true;
    SceneObject& root = app_.CreateObject(kObjectName);
    root.AddRect();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = kSortingOrder;
    auto& panel = root.AddComponent<UnsavedProgressPanel>();
    panel.folder = folder_.string();

    SceneObject& box = CreateUiObject(app_, "Panel", root, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {980, 300}});
    box.AddComponent<Image>().color = Color{0.16f, 0.12f, 0.22f, 0.92f};
    Button& button = box.AddComponent<Button>();
    // A tap and the timer can both close the panel, so the listener keeps a Ref and tests it.
    button.onClick.AddListener([notice = Ref<UnsavedProgressPanel>(&panel)] {
        if (notice) notice->Close();
    });

    SceneObject& label = CreateUiObject(app_, "Text", box, RectPlacement::Stretch({40, 30}));
    Text& text = label.AddComponent<Text>();
    text.text = NoticeText(folder_);
    text.fontSize = 38;
    text.color = Color::White();
    text.alignment = TextAnchor::MiddleCenter;
}

void ReportUnsavedProgress(Application& app, const std::filesystem::path& folder) {
    // Without the notice system nothing remembers the report, so each call logs again.
    if (auto* notice = app.FindSystem<UnsavedProgressNotice>()) notice->Report(folder);
    else app.log().Warning("The folder " + folder.string() + " cannot be written; progress is not being saved");
}

}  // namespace tw
