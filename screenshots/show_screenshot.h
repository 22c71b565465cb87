#pragma once
// The preview after an in-game capture: the new picture at once, with the share button.
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/render/texture.h"

namespace tw {

class RawImage;
class ScreenShotHandler;
struct ScreenShotTaken;

class ShowScreenshot : public ComponentOf<ShowScreenshot> {
public:
    static constexpr const char* kTypeName = "ShowScreenshot";

    static void RegisterOperations(OperationRegistry& registry);
    void Start() override;
    void Fields(FieldVisitor& f) override;

    TaskHandle LoadImages(const std::string& path);

    Ref<ScreenShotHandler> screenShot;
    Ref<SceneObject> screenShotUI;
    Ref<RawImage> gameObj;
    std::vector<std::string> files;
    std::string pathPreFix = "file://";
    std::vector<TexturePtr> textures;  // one per entry of `files`

private:
    void OnScreenShotTaken(const ScreenShotTaken& taken);
    Task LoadFiles();
};

}  // namespace tw
