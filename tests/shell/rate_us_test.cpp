// The rating prompt's timing: after 6 minutes of play, again 10 minutes later, then not
// before the next day, and never by time once the player has gone to rate.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "catalogue/player_character.h"
#include "platform/services/url_opener.h"
#include "platform/time/local_clock.h"
#include "platform/ui/button.h"
#include "shell/rate_us.h"
#include "shell/shell_settings.h"
#include "shell_fixture.h"

namespace tw::testing {
namespace {

struct RateUsTest : ShellTest {
    SceneObject* window = nullptr;
    RateUs* rateUs = nullptr;
    PlayerCharacter* wallet = nullptr;
    int shown = 0;

    // `beforeStart` runs once everything exists, before the first frame starts the prompt.
    void MakePrompt(const std::function<void()>& beforeStart = {}) {
        SceneObject& walletHolder = app->CreateObject("Wallet");
        walletHolder.SetActive(false);  // only its event is needed
        wallet = &walletHolder.AddComponent<PlayerCharacter>();
        window = &Ui("RateUsWindow");
        window->SetActive(false);
        SceneObject& holder = Ui("RateUs");
        rateUs = &holder.AddComponent<RateUs>();
        rateUs->rateUs_UI = window;
        rateUs->playerCharacter = wallet;
        rateUs->goRate = &Ui("RateButton", window).AddComponent<Button>();
        if (beforeStart) beforeStart();
        app->Step();
    }
    // Plays `seconds`, closing the window whenever it shows, and counts the showings.
    void Play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            app->Step();
            if (window->activeSelf()) {
                ++shown;
                window->SetActive(false);
            }
        }
    }
    void DayPassed() { wallet->onDayPassedEvent.Raise(nullptr, {true}); }
};

TEST_F(RateUsTest, ShownAfterSixMinutesThenTenMoreThenNotUntilTomorrow) {
    MakePrompt();
    EXPECT_EQ(app->prefs().GetInt("rateUsTomorrow", -1), 0) << "created at the first start";
    Play(359);
    EXPECT_EQ(shown, 0);
    Play(2);
    EXPECT_EQ(shown, 1);
    Play(598);
    EXPECT_EQ(shown, 1);
    Play(2);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(app->prefs().GetInt("rateUsTomorrow"), 1);
    Play(1300);
    EXPECT_EQ(shown, 2);

    DayPassed();
    EXPECT_EQ(app->prefs().GetInt("rateUsTomorrow"), 0);
    Play(601);
    EXPECT_EQ(shown, 3) << "a new day brings the second prompt back";
}

TEST_F(RateUsTest, TomorrowFlagHoldsAcrossRestarts) {
    app->prefs().SetInt("rateUsTomorrow", 1);
    MakePrompt();
    Play(400);
    EXPECT_EQ(shown, 0);
}

// The days the game was closed are announced by the wallet's catch-up within the load,
// before the prompt listens; it asks the wallet when it starts and waits no longer.
TEST_F(RateUsTest, DaysPassedWhileClosedEndTheWaitForTomorrow) {
    for (const bool closedForADay : {false, true}) {
        SCOPED_TRACE(closedForADay ? "closed for 25 hours" : "closed for an hour");
        RestartGame();
        shown = 0;
        Preferences& prefs = app->prefs();
        prefs.SetInt("rateUsTomorrow", 1);
        const auto now = app->localClock().Now();
        prefs.SetString("timeBefore", FormatClockText(now - std::chrono::hours(closedForADay ? 25 : 1)));
        prefs.SetFloat("timeForNextRound", 3600 * 2);
        MakePrompt([this] { wallet->UpdateStatus(); });  // the load's catch-up, before the prompt starts
        EXPECT_EQ(wallet->DaysPassedAtStart(), closedForADay ? 1 : 0);
        Play(1);
        EXPECT_EQ(rateUs->isOnlyTomorrow, !closedForADay);
        EXPECT_EQ(prefs.GetInt("rateUsTomorrow"), closedForADay ? 0 : 1);
        Play(361);
        EXPECT_EQ(shown, closedForADay ? 1 : 0);
    }
}

TEST_F(RateUsTest, NeverShownByTimeOnceRated) {
    app->prefs().SetInt("rateUS", 1);
    MakePrompt();
    Play(400);
    DayPassed();
    Play(1000);
    EXPECT_EQ(shown, 0);
    rateUs->GetRateUSWindow();
    EXPECT_TRUE(window->activeSelf()) << "asked for directly, it still opens";
}

TEST_F(RateUsTest, RateButtonOpensTheStorePageAndRemembersIt) {
    MakePrompt();
    window->SetActive(true);
    rateUs->goRate->Press();
    EXPECT_EQ(app->prefs().GetInt("rateUS"), 1);
    ASSERT_EQ(app->State<UrlOpener>().opened.size(), 1u);
    EXPECT_EQ(app->State<UrlOpener>().opened[0], "https://play.google.com/store/apps/details?id=com.twinkleling.dressup");
}

}  // namespace
}  // namespace tw::testing
