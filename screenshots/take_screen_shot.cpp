#include "screenshots/take_screen_shot.h"

#include <algorithm>
#include <limits>

#include "platform/core/application.h"
#include "platform/prefs/preferences.h"
#include "platform/render/png_codec.h"
#include "platform/render/screen.h"
#include "platform/services/media_scanner.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"
#include "screenshots/screen_shot_handler.h"
#include "screenshots/screenshot_files.h"

namespace tw {

namespace fs = std::filesystem;

void TakeScreenShot::RegisterOperations(OperationRegistry& registry) {
    registry.Add("takeSceenShot", &TakeScreenShot::takeSceenShot);
    registry.Add("CreateAndUpdateScreenShot", &TakeScreenShot::CreateAndUpdateScreenShot);
    registry.Add("UpdateGallery", &TakeScreenShot::UpdateGallery);
    registry.Add("ScreenShootTakenUIHide", &TakeScreenShot::ScreenShootTakenUIHide);
}

void TakeScreenShot::Start() {
    if (app().prefs().HasKey(kCounterKey)) lastScreenShotNumber = std::max(app().prefs().GetInt(kCounterKey), 0);
    // A capture requested before Start is already queued here, and switching off then would leave
    // it unfinished.
    if (pending_.empty()) SetEnabled(false);  // the fixed step only follows a pending capture
}

fs::path TakeScreenShot::DestinationFolder() const { return app().options().paths.pictures / folderName; }

// This must match the place where CaptureScreenshot puts a bare file name, since Finish moves the
// picture from here.
fs::path TakeScreenShot::StagingFile(int number) const {
    return app().options().paths.persistentData / (fileName + "_" + std::to_string(number) + ".png");
}

// A number is free when neither its staging file nor its picture exists and no capture still
// on its way holds it.
int TakeScreenShot::FreeNumber() const {
    int start = lastScreenShotNumber;
    for (const Pending& p : pending_) start = std::max(start, p.number + 1);
    return ScreenshotFiles::FirstFreeNumber(start, [&](int n) {
        const std::string name = fileName + "_" + std::to_string(n) + ".png";
        return fs::exists(StagingFile(n)) || fs::exists(DestinationFolder() / name);
    });
}

void TakeScreenShot::CreateAndUpdateScreenShot() {
    const int number = FreeNumber();
    lastFileName = fileName + "_" + std::to_string(number) + ".png";
    origin = StagingFile(number).string();
    destination = (DestinationFolder() / lastFileName).string();
    auto outcome = CaptureScene(StagingFile(number));
    if (!outcome) return;
    pending_.push_back({number, origin, destination, std::move(outcome)});
    SetEnabled(true);
}

// The picture is the camera's, as the photo is: the character or the scene on its background,
// without the interface, the advert or the tools of a selected object. It is written to the
// staging file after the frame is drawn.
std::shared_ptr<CaptureOutcome> TakeScreenShot::CaptureScene(const fs::path& staging) {
    ScreenShotHandler* camera = ScreenShotHandler::Instance(app());
    if (!camera) {
        log().Warning("There is no camera to take the picture");
        return nullptr;
    }
    auto outcome = std::make_shared<CaptureOutcome>();
    outcome->path = staging;
    const Screen& screen = app().State<Screen>();
    Application& application = app();
    const bool armed =
        camera->CapturePicture(screen.width, screen.height, [outcome, &application](const PixelImage& pixels) {
            outcome->done = true;
            if (pixels.empty()) return;
            std::error_code error;
            fs::create_directories(outcome->path.parent_path(), error);
            outcome->written = WriteFileAtomic(outcome->path, EncodePng(pixels));
            if (!outcome->written) application.log().Warning("Cannot write the picture " + outcome->path.string());
        });
    return armed ? outcome : nullptr;
}

void TakeScreenShot::FixedUpdate() {
    // Finish answers true for a saved picture, a failed write and a failed move alike, so none of
    // them is tried again.
    std::erase_if(pending_, [this](Pending& p) { return Finish(p); });
    if (pending_.empty()) SetEnabled(false);
}

bool TakeScreenShot::Finish(Pending& pending) {
    if (!pending.outcome->done) return false;  // the frame has not been drawn yet
    if (!pending.outcome->written) {
        log().Warning("The screen capture could not be written; no picture was saved");
        return true;
    }
    std::error_code error;
    // A folder that cannot be made shows up as a failed move just below, and is reported there.
    fs::create_directories(pending.destination.parent_path(), error);
    std::string problem;
    if (!ScreenshotFiles::MoveFile(pending.origin, pending.destination, problem)) {
        // The picture stays where the capture wrote it, and the player is not told it is saved.
        log().Warning("Cannot move the picture to " + pending.destination.string() + " (" + problem +
                      "); it is kept at " + pending.origin.string());
        return true;
    }
    UpdateGallery(pending.destination.string());
    Announce(pending);
    return true;
}

void TakeScreenShot::Announce(const Pending& pending) {
    if (dailyTasks) InvokePersistentCall({dailyTasks, "DailyTasks.SetScreenshotsTaken", {OpValue(1)}, false}, {});
    Placed(pending.number, pending.destination);
}

// The counter moves past a picture once it is in place, and the notice says where it is.
void TakeScreenShot::Placed(int number, const fs::path& picture) {
    lastScreenShotNumber = number < std::numeric_limits<int>::max() ? number + 1 : number;
    Preferences& prefs = app().prefs();
    prefs.SetInt(kCounterKey, lastScreenShotNumber);
    prefs.Save();
    if (screenShotTakenPath) screenShotTakenPath->text = picture.string();
    if (screenShotTakenUI) screenShotTakenUI->SetActive(true);
}

// A picture kept earlier (a photo of the gallery), copied where and as "Save" puts its own:
// the next free number, never over another file. Not a new picture, so the daily tasks do not
// count it again.
bool TakeScreenShot::SaveFileToPictures(const std::string& path) {
    const int number = FreeNumber();
    const fs::path destination = DestinationFolder() / (fileName + "_" + std::to_string(number) + ".png");
    std::error_code error;
    fs::create_directories(destination.parent_path(), error);
    fs::copy_file(path, destination, fs::copy_options::none, error);
    if (error) {
        log().Warning("Cannot save " + path + " to " + destination.string() + ": " + error.message());
        return false;
    }
    UpdateGallery(destination.string());
    Placed(number, destination);
    return true;
}

void TakeScreenShot::UpdateGallery(const std::string& path) { MediaScanner::ScanFile(app(), path); }

void TakeScreenShot::ScreenShootTakenUIHide() {
    if (screenShotTakenUI && screenShotTakenUI->activeSelf())
        screenShotTakenUI->SetActive(false);
    else
        log().Info("ScreenshotTakenUI not active");
}

void TakeScreenShot::Fields(FieldVisitor& f) {
    TW_FIELDS(f, lastScreenShotNumber, screenShotTakenUI, screenShotTakenPath, fileName, folderName, lastFileName,
              origin, destination, dailyTasks);
    f.Hidden(pending_);
}

}  // namespace tw
