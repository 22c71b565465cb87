#pragma once
// The in-game capture: the main camera's view without the interface, drawn into an
// off-screen target of the asked size and written as "ScreenShots/ScreenShot<n>.png".
#include <functional>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/render/render_texture.h"

namespace tw {

class Camera;
class ScreenShotHandler;

struct ScreenShotTaken {
    int number = 0;  // the counter after the capture: the written file's number + 1
};

struct ScreenShotHandlerShared {
    Ref<ScreenShotHandler> instance;  // the last one created
};

class ScreenShotHandler : public ComponentOf<ScreenShotHandler> {
public:
    static constexpr const char* kTypeName = "ScreenShotHandler";

    static void RegisterOperations(OperationRegistry& registry);
    static ScreenShotHandler* Instance(Application& app) { return app.State<ScreenShotHandlerShared>().instance.get(); }

    void Awake() override;
    void OnPostRender() override;
    void Fields(FieldVisitor& f) override;

    // Arms a capture of width × height pixels for the camera's next render: the interface
    // and the pressed button are hidden until it is written.
    void TakeScreenshot(int width, int height);
    static void TakeScreenshot_Static(Application& app, int width, int height);
    // The same picture for another use (saving to Pictures): `done` gets the pixels, empty
    // when the camera drew nothing. False when no capture can be made.
    using PictureTaken = std::function<void(const PixelImage& pixels)>;
    bool CapturePicture(int width, int height, PictureTaken done);
    void UpdatePPScreenshotNumber();

    Ref<Camera> myCamera;
    bool takeScreenshotNextFrame = false;
    std::string screenShotPPName = "ScreenShotNumber";
    int screenShotNumber = 0;
    Event<ScreenShotTaken> onScreenShotTaken;

private:
    void WriteCapture(const PixelImage& pixels);
    void BringInterfaceBack();

    RenderTexturePtr target_;
    Ref<SceneObject> hiddenInterface_;
    Ref<SceneObject> hiddenSelection_;
    std::vector<PictureTaken> waiting_;
};

}  // namespace tw
