#pragma once
// The game over temporary folders, opened on its "Care" scene and restartable as the next
// start (with the device clock moved on), for the care mode's end-to-end tests.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/application_setup.h"
#include "care/load_all_resources.h"
#include "care/open_map.h"
#include "care/set_outfit_on_load.h"
#include "care/tamago.h"
#include "care/wardrobe.h"
#include "carestate/care_state.h"
#include "platform/core/runtime.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "support/temp_app.h"

namespace tw::test {

class CareGame {
public:
    // `dataTables`: a folder of the game's data tables in place of the built one; `now`: the
    // device clock at the first start ("YYYY-MM-DD HH:MM:SS"), when not the tests' own.
    explicit CareGame(bool tutorialDone = true, const std::filesystem::path& dataTables = {},
                      const std::string& now = {})
        : options_(testing::TestOptions(folder_.path())) {
        if (!dataTables.empty()) options_.paths.data = dataTables;
        if (!now.empty()) options_.now = ParseIsoLocalTime(now);
        Create();
        if (tutorialDone) app_->prefs().SetInt("tutorialDone", 1);
    }
    ~CareGame() { Close(); }

    Application& app() { return *app_; }
    LogCapture& log() { return *log_; }

    void Create() {
        app_ = std::make_unique<Application>(options_);
        app_->log().SetConsoleEnabled(false);
        log_ = std::make_unique<LogCapture>(app_->log());
        SetUpApplication(*app_);
    }
    void Close() {
        log_.reset();
        app_.reset();
    }
    // Opens a scene, plays until the care mode's library and catch-up are done (as the loading
    // screen waits for them) and the baby is dressed, then `frames` more.
    void Open(const std::string& scene = "Care", int frames = 3) {
        app_->LoadScene(scene);
        if (scene == "Care") {
            constexpr int kMostLoadFrames = 3000;
            for (int frame = 0; frame < kMostLoadFrames && !Loaded(); ++frame) app_->Step();
            StepSeconds(SetOutfitOnLoad::kFadeSeconds + 0.1);  // the clothes fade in
        }
        app_->StepFrames(frames);
    }
    bool Loaded() {
        const SceneObject* veil = app_->Find("LoadingCanvas/LoadingScreen");
        return app_->State<CareLibrary>().Ready() && CareStateOf(*app_).theGameIsLoaded &&
               !(veil && veil->activeInHierarchy());
    }
    // The next start of the game, `later` after this one's device time.
    void Restart(std::chrono::seconds later = std::chrono::seconds(0)) {
        const auto now = app_->localClock().Now();
        Close();
        options_.now = now + std::chrono::duration_cast<std::chrono::milliseconds>(later);
        Create();
    }
    // The game started again on a screen of `width` × `height` pixels.
    void Resize(int width, int height) {
        const bool tutorialDone = app_->prefs().HasKey("tutorialDone");
        Close();
        options_.screenWidth = width;
        options_.screenHeight = height;
        Create();
        if (tutorialDone) app_->prefs().SetInt("tutorialDone", 1);
    }
    void AdvanceClock(std::chrono::seconds by) {
        dynamic_cast<VirtualLocalClock&>(app_->localClock())
            .Advance(std::chrono::duration_cast<std::chrono::milliseconds>(by));
    }
    void StepSeconds(double seconds) {
        app_->StepFrames(static_cast<int>(seconds * GameClock::kDeterministicFrameRate + 0.5));
    }

    SceneObject& Object(const std::string& path) {
        SceneObject* object = app_->Find(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    Tamago& baby() { return *Object("TamagoHandler").GetComponent<Tamago>(); }
    SetOutfitOnLoad& renderer() { return *Object("TamagoHandler").GetComponent<SetOutfitOnLoad>(); }
    // Where the baby is, as the house's map keeps it.
    HouseRoom room() { return Object("Canvas/House").GetComponent<OpenMap>()->Room(); }
    Wardrobe& wardrobe() { return *Object("Canvas/UI/WardrobeHandler").GetComponent<Wardrobe>(); }
    // The number of the picture a slot shows ("" when none).
    std::string Shown(CareSlot slot) {
        Image* image = renderer().ImageOf(slot).get();
        return image && image->sprite ? image->sprite->name : "";
    }

    std::filesystem::path saveFolder() const { return options_.paths.persistentData / "SaveGame"; }
    std::filesystem::path babyFile() const { return saveFolder() / "baby.save"; }
    std::filesystem::path studioFile() const { return saveFolder() / "savegame.save"; }

private:
    testing::TempFolder folder_;
    AppOptions options_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<LogCapture> log_;
};

}  // namespace tw::test
