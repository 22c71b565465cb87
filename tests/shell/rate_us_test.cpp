// The rating prompt's timing: after 6 minutes of play, again 10 minutes later, then not
// before the next day, and never by time once the player has gone to rate.
#include <gtest/gtest.h>

#include "catalogue/player_character.h"
#include "platform/services/url_opener.h"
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

    void MakePrompt() {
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
    EXPECT_EQ(app->State<UrlOpener>().opened[0], ShellSettings::kStoreLink);
}

}  // namespace
}  // namespace tw::testing
