/*
 * Shows a picture right after its capture. Start subscribes to the camera's capture handler; each
 * event opens the preview, finds the file, hands its path to the share button and starts
 * LoadFiles. LoadImages reaches the same loader with a path given directly. Both replace the
 * shared `files` list, which the loader reads across its waits.
 */
#include "screenshots/show_screenshot.h"

#include <filesystem>

#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"
#include "platform/services/texture_request.h"
#include "platform/ui/raw_image.h"
#include "screenshots/screen_shot_handler.h"
#include "screenshots/screenshot_files.h"
#include "screenshots/screenshot_thumbnail.h"
#include "screenshots/share_screen_shot.h"

namespace tw {

void ShowScreenshot::RegisterOperations(OperationRegistry& registry) {
    registry.Add("LoadImages", &ShowScreenshot::LoadImages);
}

void ShowScreenshot::Start() {
    if (SceneObject* camera = app().Find(ScenePaths::kCamera)) screenShot = camera->GetComponent<ScreenShotHandler>();
    if (!screenShot) {
        log().Warning("The screenshot preview found no capture handler on \"Camera\"");
        return;
    }
    screenShot->onScreenShotTaken.Subscribe(
        *this, [this](Component*, const ScreenShotTaken& taken) { OnScreenShotTaken(taken); });
}

void ShowScreenshot::OnScreenShotTaken(const ScreenShotTaken& taken) {
    if (!screenShotUI) return;
    screenShotUI->SetActive(true);
    // The event's number is one past the picture's: 5 leads to "ScreenShot4.png".
    const std::filesystem::path file = ScreenshotFiles::InGameFile(app(), taken.number - 1);
    log().Info(file.string());
    files.clear();
    // When the file is missing the list stays empty, and LoadFiles has nothing to request.
    if (std::filesystem::exists(file)) files.push_back(file.string());
    if (SceneObject* picture = screenShotUI->Find(ScreenshotThumbnail::kViewerPicture))
        gameObj = picture->GetComponent<RawImage>();
    if (SceneObject* share = screenShotUI->Find(ScreenshotThumbnail::kViewerShare))
        if (auto* sharer = share->GetComponent<ShareScreenShot>()) sharer->imagePath = file.string();
    StartTask(LoadFiles());
}

TaskHandle ShowScreenshot::LoadImages(const std::string& path) {
    files = {path};
    return StartTask(LoadFiles());
}

Task ShowScreenshot::LoadFiles() {
    textures.assign(files.size(), nullptr);
    for (std::size_t i = 0; i < files.size(); ++i) {
        TextureRequest request = TextureRequest::Get(app(), pathPreFix + files[i]);
        co_await WaitFor(request);
        if (!request.succeeded()) continue;
        // Another capture may replace `files` and shrink `textures` during the wait. If its file
        // is missing both are empty, and index 0 would already be out of range.
        if (i < textures.size()) textures[i] = request.texture();
        // One image serves the whole list, so the last picture that loads stays on show.
        if (gameObj) gameObj->texture = request.texture();
    }
}

void ShowScreenshot::Fields(FieldVisitor& f) {
    f("screenShot", screenShot);
    f("screenShotUI", screenShotUI);
    f("gameObj", gameObj);
    f("files", files);
    f("pathPreFix", pathPreFix);
    // Textures are reported by their count alone.
    f.Computed("textures", textures.size());
}

}  // namespace tw
