#pragma once
// The device capture (upper-case "S"): the camera's picture of the character or the scene,
// without the interface, adverts or selection tools, written after the frame is drawn and then
// moved into the player's Pictures folder, under "<folderName>/<fileName>_<n>.png", with a
// notice that says where it went.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/render/screen_capture_outcome.h"

namespace tw {

class Text;

class TakeScreenShot : public ComponentOf<TakeScreenShot> {
public:
    static constexpr const char* kTypeName = "TakeScreenShot";
    static constexpr const char* kCounterKey = "screenShotNumber";

    static void RegisterOperations(OperationRegistry& registry);
    void Start() override;
    void FixedUpdate() override;
    void Fields(FieldVisitor& f) override;

    void takeSceenShot() { CreateAndUpdateScreenShot(); }
    void CreateAndUpdateScreenShot();
    // Lists one picture with the phone's gallery (nothing to do on a desktop).
    void UpdateGallery(const std::string& path);
    void ScreenShootTakenUIHide();
    // Copies a picture into the Pictures folder as a capture would land there; false (with a
    // warning) when it cannot.
    bool SaveFileToPictures(const std::string& path);

    int lastScreenShotNumber = 0;
    Ref<SceneObject> screenShotTakenUI;
    Ref<Text> screenShotTakenPath;  // the notice's line saying where the picture is
    std::string fileName = "Twinkleling";
    std::string folderName = "Twinkleling";
    std::string lastFileName;
    std::string origin;
    std::string destination;
    Ref<Component> dailyTasks;  // told of each picture through its SetScreenshotsTaken

private:
    struct Pending {
        int number;
        std::filesystem::path origin;
        std::filesystem::path destination;
        std::shared_ptr<CaptureOutcome> outcome;
    };
    std::filesystem::path DestinationFolder() const;
    std::filesystem::path StagingFile(int number) const;
    std::shared_ptr<CaptureOutcome> CaptureScene(const std::filesystem::path& staging);
    bool Finish(Pending& pending);  // true once the capture needs no more steps
    void Announce(const Pending& pending);
    void Placed(int number, const std::filesystem::path& picture);
    int FreeNumber() const;

    std::vector<Pending> pending_;
};

}  // namespace tw
