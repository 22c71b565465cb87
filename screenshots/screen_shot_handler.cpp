/*
 * Captures the camera's view without the interface in two steps. CapturePicture hides the
 * interface, points the camera at an off-screen target and queues the caller's callback;
 * OnPostRender then takes the pixels, restores everything and runs the queue. TakeScreenshot uses
 * the same path with WriteCapture as its callback, which writes the numbered file and moves on the
 * counter kept in the preferences.
 */
#include "screenshots/screen_shot_handler.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"
#include "platform/input/event_system.h"
#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "platform/render/png_codec.h"
#include "platform/storage/files.h"
#include "screenshots/screenshot_files.h"

namespace tw {

namespace {
constexpr int kDepthBits = 16;
}  // namespace

void ScreenShotHandler::RegisterOperations(OperationRegistry& registry) {
    registry.Add("TakeScreenshot", &ScreenShotHandler::TakeScreenshot);
    registry.Add("UpdatePPScreenshotNumber", &ScreenShotHandler::UpdatePPScreenshotNumber);
}

void ScreenShotHandler::Awake() {
    app().State<ScreenShotHandlerShared>().instance = this;
    myCamera = GetComponent<Camera>();
    // A failure here is only logged; WriteCapture tries to create the folder again before each
    // write.
    std::error_code error;
    std::filesystem::create_directories(ScreenshotFiles::Folder(app()), error);
    if (error) log().Warning("Cannot make the screenshot folder: " + error.message());
    Preferences& prefs = app().prefs();
    if (!prefs.HasKey(screenShotPPName)) {
        screenShotNumber = 0;
        prefs.SetInt(screenShotPPName, 0);
    } else {
        // A negative stored number counts as 0.
        screenShotNumber = std::max(prefs.GetInt(screenShotPPName), 0);
    }
}

void ScreenShotHandler::TakeScreenshot(int width, int height) {
    CapturePicture(width, height, [this](const PixelImage& pixels) { WriteCapture(pixels); });
}

bool ScreenShotHandler::CapturePicture(int width, int height, PictureTaken done) {
    if (!myCamera || width <= 0 || height <= 0) {
        log().Warning("No capture of " + std::to_string(width) + " x " + std::to_string(height) +
                      (myCamera ? " pixels" : ": the capture has no camera"));
        return false;
    }
    // Queued before the check for an armed capture, so a second ask is served too. It gets the
    // first ask's size: 540 × 960 asked after 1080 × 1920 receives the larger picture.
    waiting_.push_back(std::move(done));
    if (takeScreenshotNextFrame) return true;  // one picture serves every ask of the frame
    // Only an interface that is on is hidden and remembered, so one that was already off is not
    // switched on afterwards.
    if (SceneObject* ui = app().Find(ScenePaths::kUiPath); ui && ui->activeSelf()) {
        ui->SetActive(false);
        hiddenInterface_ = ui;
    }
    SceneObject* selected = app().State<EventSystem>().currentSelectedGameObject();
    if (selected && selected->activeSelf()) {
        selected->SetActive(false);
        hiddenSelection_ = selected;
    }
    target_ = std::make_shared<RenderTexture>(width, height, kDepthBits);
    myCamera->targetTexture = target_;
    takeScreenshotNextFrame = true;
    return true;
}

void ScreenShotHandler::TakeScreenshot_Static(Application& app, int width, int height) {
    if (ScreenShotHandler* handler = Instance(app))
        handler->TakeScreenshot(width, height);
    else
        app.log().Warning("There is no screenshot handler to take the picture");
}

void ScreenShotHandler::OnPostRender() {
    if (!takeScreenshotNextFrame) return;
    takeScreenshotNextFrame = false;
    const PixelImage pixels = target_ ? std::move(target_->pixels) : PixelImage();
    // A target that something else has set on the camera in the meantime is left alone.
    if (myCamera && myCamera->targetTexture == target_) myCamera->targetTexture = nullptr;
    target_ = nullptr;
    // Comes before the callbacks, so they run with the interface back on.
    BringInterfaceBack();
    // The queue is emptied before any callback runs, so a callback may ask for another capture
    // without changing the list being walked.
    const std::vector<PictureTaken> waiting = std::move(waiting_);
    waiting_.clear();
    for (const PictureTaken& done : waiting) done(pixels);
}

void ScreenShotHandler::WriteCapture(const PixelImage& pixels) {
    if (pixels.empty()) {
        log().Warning("The camera drew nothing to capture");
        return;
    }
    // With the counter at 5 and files 5 and 6 present, the picture becomes number 7; the counter
    // and the event then carry 8.
    const int number = ScreenshotFiles::FirstFreeNumber(
        screenShotNumber, [&](int n) { return std::filesystem::exists(ScreenshotFiles::InGameFile(app(), n)); });
    const std::filesystem::path file = ScreenshotFiles::InGameFile(app(), number);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::string problem;
    // On failure the counter stays put and no event is raised, so the next capture starts from the
    // same number.
    if (!WriteFileAtomic(file, EncodePng(pixels), true, &problem)) {
        log().Warning("Cannot write the screenshot " + file.string() + ": " + problem);
        return;
    }
    screenShotNumber = number;
    UpdatePPScreenshotNumber();
    log().Info("Saved ScreenShot");
    if (onScreenShotTaken.HasListeners()) onScreenShotTaken.Raise(this, {screenShotNumber});
}

void ScreenShotHandler::BringInterfaceBack() {
    if (hiddenInterface_) hiddenInterface_->SetActive(true);
    if (hiddenSelection_) hiddenSelection_->SetActive(true);
    hiddenInterface_ = nullptr;
    hiddenSelection_ = nullptr;
}

void ScreenShotHandler::UpdatePPScreenshotNumber() {
    // Stops at the largest int, where another step would overflow.
    if (screenShotNumber < std::numeric_limits<int>::max()) ++screenShotNumber;
    app().prefs().SetInt(screenShotPPName, screenShotNumber);
}

void ScreenShotHandler::Fields(FieldVisitor& f) {
    f.Computed("instance", [&] { return InspectRef(app().State<ScreenShotHandlerShared>().instance); });
    f("myCamera", myCamera);
    f("takeScreenshotNextFrame", takeScreenshotNextFrame);
    f("screenShotPPName", screenShotPPName);
    f("screenShotNumber", screenShotNumber);
}

}  // namespace tw
