/*
 * Gives tests direct access to the wardrobe's components and to the save file on disk, with no
 * taps in between. Studio builds an Application from its options, then loads a scene whose builder
 * places the probe ahead of the studio's own objects. The probe's records belong to the scene, so
 * a restart begins with empty ones, while the folder and the options last as long as the Studio
 * object. The component accessors dereference what they find without a check, so they need a
 * loaded scene.
 */
#pragma once
// A "Studio" scene over temporary folders, restartable as the next start of the game, with a
// probe that hears the wardrobe's events from before the save game loads.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "catalogue/save_script.h"
#include "dressup/set_outfit.h"
#include "platform/core/runtime.h"
#include "platform/storage/files.h"
#include "rewards/daily_tasks.h"
#include "scenes/studio_scene.h"
#include "support/temp_app.h"

namespace tw::test {

// Created before the wardrobe's components, so it hears what happens within their creation.
class WardrobeProbe : public ComponentOf<WardrobeProbe> {
public:
    static constexpr const char* kTypeName = "WardrobeProbe";
    // The handler and its two components are each tested before use, so a scene without them
    // leaves the probe's records empty instead of crashing.
    void Awake() override {
        SceneObject* handler = app().Find("TamagoHandler");
        if (!handler) return;
        if (auto* save = handler->GetComponent<SaveScript>())
            save->onGameLoadedEvent.Subscribe(
                *this, [this](Component*, const onGameLoaded& e) { loads.push_back(e.gameLoaded); });
        if (auto* wallet = handler->GetComponent<PlayerCharacter>()) {
            wallet->onDayPassedEvent.Subscribe(*this,
                                               [this](Component*, const onDayPassed& e) { daysPassed += e.dayPassed; });
            wallet->onRowsChangedEvent.Subscribe(
                *this, [this](Component*, const onRowsChanged& e) { rows.push_back(e.currentAmmount); });
            wallet->onDailyADRowAmmountChangedEvent.Subscribe(
                *this, [this](Component*, const onDailyADRowAmmountChanged& e) { adRowChanges.push_back(e.changed); });
        }
    }
    std::vector<bool> loads;
    // Adds up the events' dayPassed values, whereas the lists keep one entry per event in order of
    // arrival.
    int daysPassed = 0;
    std::vector<int> rows;
    std::vector<bool> adRowChanges;
};

inline void BuildProbedStudio(Application& app) {
    app.CreateObject("Probe").AddComponent<WardrobeProbe>();
    BuildStudioScene(app);
}

class Studio {
public:
    // `version`: the installed game version ("" for the build's own).
    explicit Studio(std::string version = "", bool load = true) : options_(testing::TestOptions(folder_.path())) {
        // These are set ahead of Create, which builds the Application from them.
        options_.appVersion = std::move(version);
        options_.ads = "always";
        Create();
        // With `load` false there is an application but no scene yet, so a test can write a save
        // file first and call Load itself.
        if (load) Load();
    }
    ~Studio() { Close(); }

    Application& app() { return *app_; }
    LogCapture& log() { return *log_; }
    AppOptions& options() { return options_; }

    void Create() {
        app_ = std::make_unique<Application>(options_);
        app_->log().SetConsoleEnabled(false);
        log_ = std::make_unique<LogCapture>(app_->log());
        RegisterStudioScene(*app_);
        app_->scenes().Register("ProbedStudio", BuildProbedStudio);
    }
    void Load() { app_->LoadScene("ProbedStudio"); }
    // The capture was made from the application's log, so it goes first. Resetting empty pointers
    // does nothing, so the destructor may follow an explicit Close.
    void Close() {
        log_.reset();
        app_.reset();
    }
    // The next start of the game over the same folders (and the same device clock time).
    void Restart(bool load = true) {
        // Read before Close destroys the clock; without it the next start would begin at the older
        // time still held in the options.
        const auto now = app_->localClock().Now();
        Close();
        options_.now = now;
        Create();
        if (load) Load();
    }

    SceneObject& handler() { return *app_->Find("TamagoHandler"); }
    OutfitsHandler& catalogue() { return *handler().GetComponent<OutfitsHandler>(); }
    PlayerCharacter& wallet() { return *handler().GetComponent<PlayerCharacter>(); }
    SaveScript& saveScript() { return *handler().GetComponent<SaveScript>(); }
    DailyTasks& tasks() { return *handler().GetComponent<DailyTasks>(); }
    SetOutfit& setOutfit() { return *handler().GetComponent<SetOutfit>(); }
    WardrobeProbe& probe() { return *app_->Find("Probe")->GetComponent<WardrobeProbe>(); }

    std::filesystem::path saveFolder() const { return options_.paths.persistentData / "SaveGame"; }
    std::filesystem::path saveFile() const { return saveFolder() / "savegame.save"; }
    std::filesystem::path tempFile() const { return saveFolder() / "temp.save"; }
    void WriteSaveFile(const std::string& text) const { WriteFileAtomic(saveFile(), text); }
    // A missing file reads as "", the same as an empty one.
    std::string ReadSaveFile() const { return ReadFileText(saveFile()).value_or(""); }

    // Adding 0.5 rounds to the nearest whole frame: at 60 frames a second, 0.51 s is 30.6 frames
    // and steps 31.
    void StepSeconds(double seconds) {
        app_->StepFrames(static_cast<int>(seconds * GameClock::kDeterministicFrameRate + 0.5));
    }
    // Moves the device clock without stepping a frame. The reference cast throws std::bad_cast if
    // the clock is not a virtual one.
    void AdvanceClock(std::chrono::seconds by) {
        dynamic_cast<VirtualLocalClock&>(app_->localClock())
            .Advance(std::chrono::duration_cast<std::chrono::milliseconds>(by));
    }

private:
    // Declared first because options_ is initialised from its path, and so destroyed last, after
    // the application that uses the folder.
    testing::TempFolder folder_;
    AppOptions options_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<LogCapture> log_;
};

}  // namespace tw::test
