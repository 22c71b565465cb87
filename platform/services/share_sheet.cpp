/*
 * Builds the in-game share sheet and carries out its three actions. Share() hands the files to a
 * presenter if one is set; otherwise it creates a canvas with a shade, a panel and a row per
 * action. The listeners hold one shared session, so it outlives Share(), and a click runs the
 * row's action and ends the session, which destroys the sheet and calls back. The actions
 * themselves work on the file list and need no open sheet.
 */
#include "platform/services/share_sheet.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/core/application.h"
#include "platform/services/url_opener.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"

namespace tw {

namespace {

constexpr int kSheetOrder = 32000;

Text& Label(SceneObject& o, const std::string& text, float size) {
    auto& label = o.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = {0.3f, 0.22f, 0.36f, 1};
    // A row's label stretches over its button, so it must leave the taps to it.
    label.raycastTarget = false;
    return label;
}

// Copies on after a failure, so one bad file does not keep the others out; the result is Shared
// only when the list is non-empty and every copy worked. Two good files and one bad give
// NotShared, with the two copies left in place.
ShareResult SaveToPictures(Application& app, const std::vector<std::string>& files) {
    std::error_code error;
    const auto folder = app.options().paths.pictures;
    std::filesystem::create_directories(folder, error);
    bool all = !files.empty();
    for (const auto& f : files) {
        const auto target = folder / std::filesystem::path(f).filename();
        std::filesystem::copy_file(f, target, std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            app.log().Warning("Cannot save " + f + " to the pictures folder: " + error.message());
            all = false;
        }
    }
    return all ? ShareResult::Shared : ShareResult::NotShared;
}

}  // namespace

// Only the first file's folder opens; files from other folders do not count.
ShareResult OpenContainingFolder(Application& app, const std::vector<std::string>& files) {
    if (files.empty()) return ShareResult::NotShared;
    const auto folder = std::filesystem::absolute(std::filesystem::path(files.front()).parent_path());
    return UrlOpener::OpenURL(app, "file://" + folder.string()) ? ShareResult::Shared : ShareResult::NotShared;
}

ShareResult CopyFilePath(Application& app, const std::vector<std::string>& files) {
    if (files.empty()) return ShareResult::NotShared;
    const std::string path = std::filesystem::absolute(files.front()).string();
    app.State<ShareSheetRecord>().copiedPaths.push_back(path);
    // The clipboard belongs to SDL's video part, so it is left alone unless that is running; the
    // record above is kept either way.
    if (!app.options().headless && SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(path.c_str());
    return ShareResult::Shared;
}

std::string ShareResultName(ShareResult result) {
    switch (result) {
        case ShareResult::Shared:
            return "Shared";
        case ShareResult::NotShared:
            return "NotShared";
        case ShareResult::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

ShareRequest& ShareRequest::AddFile(std::string path, std::string) {
    files_.push_back(std::move(path));
    return *this;
}

ShareRequest& ShareRequest::SetCallback(Callback callback) {
    callback_ = std::move(callback);
    return *this;
}

void ShareRequest::Share() {
    Application& app = *app_;
    if (const auto& presenter = app.State<ShareSheetPresenter>().present) {
        presenter(files_, callback_);
        return;
    }
    if (SceneObject* open = app.Find("ShareSheet")) app.Destroy(open);

    SceneObject& sheet = app.CreateObject("ShareSheet");
    sheet.AddRect();
    auto& canvas = sheet.AddComponent<Canvas>();
    canvas.sortingOrder = kSheetOrder;
    // The shared state of one sheet: whichever way ends it runs the callback once.
    struct Session {
        Application* app;
        std::vector<std::string> files;
        Callback callback;
        Ref<SceneObject> sheet;
        bool done = false;
        void Finish(ShareResult result, const std::string& target) {
            if (done) return;
            // Set before the callback runs, so a Finish called from inside it returns at once.
            done = true;
            if (SceneObject* s = sheet.get()) app->Destroy(s);
            if (callback) callback(result, target);
        }
    };
    // Copies the files and callback: clicks come after Share() has returned, when the request may
    // be gone.
    auto session = std::make_shared<Session>(Session{&app, files_, callback_, &sheet});

    SceneObject& shade = CreateUiObject(sheet, "Shade", RectPlacement::Stretch());
    shade.AddComponent<Image>().color = {0.2f, 0.1f, 0.25f, 0.45f};
    shade.AddComponent<Button>().onClick.AddListener(sheet, [session] { session->Finish(ShareResult::NotShared, ""); });

    SceneObject& panel = CreateUiObject(sheet, "Panel", {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 330}, {-80, 620}});
    panel.AddComponent<Image>().color = {1, 0.97f, 0.99f, 1};
    Label(CreateUiObject(panel, "Title", {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -70}, {0, 100}}), "Share", 56);
    using Action = ShareResult (*)(Application&, const std::vector<std::string>&);
    // Matches kShareActions by index; a new action needs its entry at the same place in both and a
    // higher loop count.
    const Action actions[] = {SaveToPictures, OpenContainingFolder, CopyFilePath};
    for (int i = 0; i < 3; ++i) {
        SceneObject& row = CreateUiObject(panel, kShareActions[i],
                                          {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -200.0f - 130.0f * i}, {-80, 110}});
        auto& background = row.AddComponent<Image>();
        background.color = {1, 0.78f, 0.86f, 1};
        auto& button = row.AddComponent<Button>();
        button.targetGraphic = &background;
        const std::string name = kShareActions[i];
        const Action action = actions[i];
        // The action runs first, as an argument, so the sheet closes after it whether it worked or
        // not.
        button.onClick.AddListener(
            sheet, [session, name, action] { session->Finish(action(*session->app, session->files), name); });
        Label(CreateUiObject(row, "Text", RectPlacement::Stretch()), name, 46);
    }
}

}  // namespace tw
