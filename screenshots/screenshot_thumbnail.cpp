/*
 * Opens a gallery picture in the viewer and deletes it once the player agrees. A tap puts the
 * thumbnail's own texture in the viewer, then a task swaps in the full-size one. Deletion only
 * removes the file and raises isDelete; Update does the rest, shrinking the object frame by frame
 * and destroying it. The viewer and imagePath must be set before a tap can work.
 */
#include "screenshots/screenshot_thumbnail.h"

#include <filesystem>

#include "platform/core/application.h"
#include "platform/services/texture_request.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "screenshots/share_screen_shot.h"
#include "shell/confirmation_window.h"
#include "shell/smooth_damp.h"

namespace tw {

void ScreenshotThumbnail::RegisterOperations(OperationRegistry& registry) {
    registry.Add("ChangeTheImage", &ScreenshotThumbnail::ChangeTheImage);
    registry.Add("DeleteImage", &ScreenshotThumbnail::DeleteImage);
}

void ScreenshotThumbnail::Start() {
    if (auto* button = GetComponent<Button>()) button->onClick.AddListener(*this, [this] { ChangeTheImage(); });
    if (SceneObject* remove = object().Find("Delete")) {
        deleteButton = remove->GetComponent<Button>();
        if (deleteButton)
            deleteButton->onClick.AddListener(*this, [this] {
                // The answer may come after the thumbnail is destroyed, so the callback holds a
                // Ref and tests it instead of capturing `this`.
                AskFirst(app(), "deletePicture_TEXT", [self = Ref<ScreenshotThumbnail>(this)] {
                    if (self) self->DeleteImage();
                });
            });
    }
}

void ScreenshotThumbnail::ChangeTheImage() {
    if (!screenShotShowScreen) return;
    screenShotShowScreen->SetActive(true);
    Ref<RawImage> viewerPicture;
    if (SceneObject* picture = screenShotShowScreen->Find(kViewerPicture))
        viewerPicture = picture->GetComponent<RawImage>();
    if (viewerPicture && sprite) viewerPicture->texture = sprite->texture;  // at once, while the full one loads
    if (SceneObject* share = screenShotShowScreen->Find(kViewerShare))
        if (auto* sharer = share->GetComponent<ShareScreenShot>()) sharer->imagePath = imagePath;
    if (viewerPicture) StartTask(ShowFullPicture(viewerPicture));
}

// The viewer holds one full-size picture at a time; the thumbnail keeps only its small copy.
Task ScreenshotThumbnail::ShowFullPicture(Ref<RawImage> viewerPicture) {
    const TexturePtr shown = viewerPicture->texture;
    TextureRequest request = TextureRequest::Get(app(), "file://" + imagePath);
    co_await WaitFor(request);
    // The load outlasts the frame. If another thumbnail was tapped meanwhile, the viewer holds
    // that one's texture, no longer `shown`, and this late result is dropped.
    if (request.succeeded() && viewerPicture && viewerPicture->texture == shown)
        viewerPicture->texture = request.texture();
}

void ScreenshotThumbnail::DeleteImage() {
    std::error_code error;
    // With an error code nothing is thrown, and a file already gone counts as no error.
    std::filesystem::remove(imagePath, error);
    if (error) log().Warning("Cannot delete " + imagePath + ": " + error.message());
    isDelete = true;
    if (deleteButton) deleteButton->interactable = false;
}

void ScreenshotThumbnail::Update() {
    if (!isDelete) return;
    Vec3& scale = object().transform.localScale;
    if (scale.x <= 0) {
        scale = {0, 0, 0};
        app().Destroy(&object());
        return;
    }
    const Vec2 current{scale.x, scale.y};
    // The target moves along, one below the current scale: from 0.9 it is -0.1. Aiming below zero
    // lets the scale reach the x <= 0 test that ends the shrink.
    const Vec2 next = SmoothDamp(current, current - Vec2{1, 1}, velocity, speed, float(app().clock().deltaTime));
    scale = {next.x, next.y, 0};
}

void ScreenshotThumbnail::Fields(FieldVisitor& f) {
    TW_FIELDS(f, screenShotShowScreen, sprite, imagePath, deleteButton, isDelete, velocity, speed);
}

}  // namespace tw
