/*
 * Checks at the end of each frame whether progress could not be saved, and if so builds a message
 * box that names the folder. A failure of the preferences store is first turned into the shared
 * UnsavedProgress report, so a single test covers both sources. The box goes away after its delay
 * or on a tap.
 */
#include "shell/unsaved_progress_notice.h"

#include "localisation/scene_texts.h"
#include "platform/core/application.h"
#include "platform/core/unsaved_progress.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"

namespace tw {

namespace {

// Above every window of the game.
constexpr int kSortingOrder = 30000;

// The text names the folder where the table's text has "{folder}".
std::string NoticeText(Application& app, const std::string& folder) {
    std::string text = SceneText(app, UnsavedProgressNotice::kTextKey);
    constexpr std::string_view kPlace = "{folder}";
    // Only the first placeholder is replaced; a text without one is shown unchanged.
    if (auto at = text.find(kPlace); at != std::string::npos) text.replace(at, kPlace.size(), folder);
    return text;
}

}  // namespace

Task UnsavedProgressPanel::CloseLater() {
    co_await WaitRealSeconds(kSeconds);
    Close();
}

void UnsavedProgressNotice::EndFrame() {
    if (shown_) return;
    if (app_.prefs().lastSaveFailed()) ReportUnsavedProgress(app_, app_.prefs().File().parent_path());
    const UnsavedProgress* unsaved = app_.FindState<UnsavedProgress>();
    // Until a scene is loaded nothing is shown and shown_ stays false, so the test is repeated on
    // the next frame.
    if (unsaved && unsaved->reported() && !app_.currentScene().empty()) Show();
}

void UnsavedProgressNotice::Show() {
    // Never set back to false, so closing the panel does not bring up a second notice.
    shown_ = true;
    const std::string folder = app_.State<UnsavedProgress>().folder.string();
    SceneObject& root = app_.CreateObject(kObjectName);
    root.AddRect();
    root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
    auto& panel = root.AddComponent<UnsavedProgressPanel>();
    panel.folder = folder;

    SceneObject& box = CreateUiObject(root, "Panel", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {980, 300}});
    box.AddComponent<Image>().color = Color{0.16f, 0.12f, 0.22f, 0.92f};
    // Capturing the panel by reference works because it sits on the root above this box.
    box.AddComponent<Button>().onClick.AddListener(panel, [&panel] { panel.Close(); });

    Text& text = UiStretch(box, "Text", Vec2{40, 30}).AddComponent<Text>();
    text.text = NoticeText(app_, folder);
    text.fontSize = 38;
    text.color = Color::White();
    text.alignment = TextAnchor::MiddleCenter;
}

}  // namespace tw
