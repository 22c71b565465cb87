/*
 * Runs the studio scene without a display and lets a test play the daily tasks and the prize wheel
 * by tapping. Construction starts the application, loads the scene, waits out the loading screen
 * and picks the doll if asked. A restart destroys the application and builds another over the same
 * temporary folder and options, with a later clock, so what was stored on disk carries over. The
 * window helpers tap, let frames pass and then check the result, so they must run while the scene
 * is loaded.
 */
#pragma once
// The real "Studio" headless over temporary folders, with the rewards' controls at hand:
// taps go through the real input routing; restartable as the next start of the game.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/application_setup.h"
#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "platform/core/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "platform/wheel/prize_wheel.h"
#include "rewards/daily_tasks.h"
#include "rewards/spin_the_wheel.h"
#include "support/tap_object.h"
#include "support/temp_app.h"

namespace tw::test {

inline constexpr const char* kTasksWindow = "Canvas/UI/TasksWindow";
inline constexpr const char* kWheelWindow = "Canvas/UI/WheelWindow";

class RewardsStudio {
public:
    // `ads`: how the stand-in advert network fills ("always", "never", "instant").
    explicit RewardsStudio(std::string ads = "instant") : options_(testing::TestOptions(folder_.path())) {
        // Options have to be complete before Start, which builds the application from them; every
        // restart uses them again.
        options_.ads = std::move(ads);
        options_.screenWidth = 540;
        options_.screenHeight = 960;
        Start();
    }
    ~RewardsStudio() { Close(); }

    Application& app() { return *app_; }

    // The next start of the game, `closedFor` later on the device clock.
    void Restart(std::chrono::seconds closedFor = {}) {
        // The clock belongs to the application, so the time is read before Close destroys it.
        const auto now = app_->localClock().Now() + closedFor;
        Close();
        options_.now = now;
        Start();
    }

    // A missing object is recorded as a failure and the canvas stands in for it, so the test can
    // carry on; the canvas itself must exist.
    SceneObject& Object(const std::string& path) {
        SceneObject* object = app_->Find(path);
        if (!object) ADD_FAILURE() << "no object " << path;
        return object ? *object : *app_->Find("Canvas");
    }
    // T must offer kTypeName, which the failure message prints.
    template <class T>
    T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) ADD_FAILURE() << "no " << T::kTypeName << " on " << path;
        return *component;
    }
    void TapOn(const std::string& path) { testing::TapObject(*app_, Object(path)); }
    // Converts at 30 frames a second, rounding to the nearest frame: 1 second steps 30 frames, and
    // 0.03 seconds (0.9 of a frame) steps 1.
    void Seconds(double seconds) { app_->StepFrames(static_cast<int>(seconds * 30.0 + 0.5)); }

    // References from these getters point into the running application, so fetch them again after
    // a restart.
    PlayerCharacter& wallet() { return Get<PlayerCharacter>("TamagoHandler"); }
    DailyTasks& tasks() { return Get<DailyTasks>("TamagoHandler"); }
    OutfitsHandler& catalogue() { return Get<OutfitsHandler>("TamagoHandler"); }
    SpinTheWheel& wheelScreen() { return Get<SpinTheWheel>(kWheelWindow); }
    PrizeWheel& wheel() { return Get<PrizeWheel>(std::string(kWheelWindow) + "/Panel/PrizeWheel"); }

    // --- the tasks window ---------------------------------------------------------------
    void OpenTasks() { OpenWindow("Canvas/UI/TasksButton", kTasksWindow); }
    // The window needs a Close button under its Panel. The check looks at the window's own switch,
    // so a hidden parent does not pass for a closed window.
    void CloseWindow(const std::string& window) {
        TapOn(window + "/Panel/Close");
        Seconds(1);
        EXPECT_FALSE(Object(window).activeSelf());
    }
    std::string TaskRow(const std::string& task) { return std::string(kTasksWindow) + "/Panel/" + task; }
    Button& ClaimButton(const std::string& task) { return Get<Button>(TaskRow(task) + "/Claim"); }
    std::string Remaining(const std::string& task) { return Get<Text>(TaskRow(task) + "/Bar/Remaining").text; }

    // --- the wheel ----------------------------------------------------------------------
    void OpenWheel() { OpenWindow("Canvas/UI/WheelButton", kWheelWindow); }
    std::string WheelPath(const std::string& child) { return std::string(kWheelWindow) + "/Panel/" + child; }
    Button& SpinButton() { return Get<Button>(WheelPath("SpinButton")); }
    Button& AdSpinButton() { return Get<Button>(WheelPath("AdSpinButton")); }
    // Spins by tapping `button` and plays until the wheel has stopped.
    void SpinWith(const std::string& button) {
        // The wheel must be turning one second after the tap and at rest five seconds later, so a
        // spin has to end within six seconds.
        TapOn(WheelPath(button));
        Seconds(1);
        EXPECT_TRUE(wheel().isSpinning());
        Seconds(5);
        EXPECT_FALSE(wheel().isSpinning());
    }
    std::string WonText() { return Get<Text>(WheelPath("WonScreen/Logic/Gotten/Text")).text; }

private:
    // Unlike the check on closing, this one also requires the window's parents to be active.
    void OpenWindow(const std::string& button, const std::string& window) {
        TapOn(button);
        Seconds(1);
        EXPECT_TRUE(Object(window).activeInHierarchy()) << window << " did not open";
    }
    void Start() {
        app_ = std::make_unique<Application>(options_);
        app_->log().SetConsoleEnabled(false);
        log_ = std::make_unique<LogCapture>(app_->log());
        // Both keys are set before setup and scene loading, so code that reads them on the way
        // already finds them.
        app_->prefs().SetInt("SawTutorial", 1);
        app_->prefs().SetInt("alreadyRewardUpdate", 1);
        // A failed ASSERT leaves only Start; the constructor or Restart that called it still
        // returns normally.
        ASSERT_TRUE(SetUpApplication(*app_));
        ASSERT_TRUE(app_->LoadScene("Studio"));
        Seconds(6);  // the loading screen covers the first seconds
        // The choice is answered only when it is up, so the same code serves a first start and a
        // restart.
        if (SceneObject* choice = app_->Find("Canvas/UI/GenderChooseScreen"); choice && choice->activeSelf()) {
            TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
            Seconds(1);
        }
    }
    void Close() {
        // The capture was built on the application's log, so it goes first.
        log_.reset();
        app_.reset();
    }

    // Declared first because the options take their paths from it; it is also destroyed last,
    // after the application that uses the folder.
    testing::TempFolder folder_;
    AppOptions options_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<LogCapture> log_;
};

}  // namespace tw::test
