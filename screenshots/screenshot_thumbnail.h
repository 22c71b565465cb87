#pragma once
// One picture of the gallery: a tap opens it large in the viewer, its "Delete" button removes
// the file and shrinks the thumbnail away.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class Button;
class RawImage;

class ScreenshotThumbnail : public ComponentOf<ScreenshotThumbnail> {
public:
    static constexpr const char* kTypeName = "ScreenshotThumbnail";
    static constexpr const char* kViewerPicture = "Holder/TheScreenshotRaw";
    static constexpr const char* kViewerShare = "Holder/ShareImage";

    static void RegisterOperations(OperationRegistry& registry);
    void Start() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    void ChangeTheImage();
    void DeleteImage();

    Ref<SceneObject> screenShotShowScreen;  // the viewer, given by the gallery
    Ref<RawImage> sprite;
    std::string imagePath;
    Ref<Button> deleteButton;
    bool isDelete = false;
    Vec2 velocity{0.5f, 0.5f};
    float speed = 0.35f;

private:
    Task ShowFullPicture(Ref<RawImage> viewerPicture);
};

}  // namespace tw
