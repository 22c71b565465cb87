// The news screens: shown until the player chooses not to see them, and once after each
// install or update.
#include <gtest/gtest.h>

#include "gamefiles/check_if_is_update.h"
#include "platform/ui/toggle.h"
#include "shell/dont_show_again.h"
#include "shell/news_screen_handler.h"
#include "shell_fixture.h"

namespace tw::testing {
namespace {

// Two separate news screens are tested, each with its own stored key. NewsScreenHandler weighs the
// player's stored choice against the shared update flag in its first frame, so both must be set
// before MakeHandler steps the app. DontShowAgain closes its screen when dismissed, and again on
// creation after a restart.
struct NewsScreenTest : ShellTest {
    SceneObject* news = nullptr;
    Toggle* toggle = nullptr;

    NewsScreenHandler& MakeHandler() {
        news = &Ui("NewsScreen");
        news->SetActive(false);
        toggle = &Ui("DontShowAgain", news).AddComponent<Toggle>();
        auto& handler = Ui("NewsHandler").AddComponent<NewsScreenHandler>();
        handler.newsScreen = news;
        handler.dontShowAgain_Toggle = toggle;
        app->Step();
        return handler;
    }
};

TEST_F(NewsScreenTest, ShownUnlessChosenAwayOrAfterAnUpdate) {
    struct Case {
        bool chosenNotToShow;
        bool updated;
        bool shown;
    };
    // The stored choice outlives RestartGame and no case clears it, so the case with neither
    // choice nor update has to come first.
    for (const Case c :
         {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}, Case{false, true, true}}) {
        RestartGame();
        if (c.chosenNotToShow) app->prefs().SetInt("dontShowNewsScreenAgain", 1);
        // Set after the restart, on the app that the new handler will read it from.
        app->State<CheckIfIsUpdateShared>().hasTheGameUpdated = c.updated;
        MakeHandler();
        EXPECT_EQ(news->activeSelf(), c.shown) << "chosen " << c.chosenNotToShow << " updated " << c.updated;
    }
}

TEST_F(NewsScreenTest, ChoiceIsStoredOnlyWithTheToggleOn) {
    NewsScreenHandler& handler = MakeHandler();
    toggle->SetIsOn(false);
    handler.SetDontShowAgain();
    // Checks that the key is absent, which a stored 0 would not satisfy.
    EXPECT_FALSE(app->prefs().HasKey("dontShowNewsScreenAgain"));
    toggle->SetIsOn(true);
    handler.SetDontShowAgain();
    EXPECT_EQ(app->prefs().GetInt("dontShowNewsScreenAgain"), 1);
}

TEST_F(NewsScreenTest, SecondNewsScreenStaysClosedOnceDismissed) {
    SceneObject& screen = Ui("SecondNews");
    auto& dontShow = Ui("Handler").AddComponent<DontShowAgain>();
    dontShow.newsScreen = &screen;
    dontShow.DontShowNewsAgain();
    EXPECT_FALSE(screen.activeSelf());
    EXPECT_EQ(app->prefs().GetInt("dontshowagain"), 1);

    RestartGame();
    SceneObject& again = Ui("SecondNews");
    SceneObject& holder = Ui("Handler");
    // The holder stays inactive until newsScreen is assigned, because the component acts on
    // activation. No frame is stepped afterwards, so the screen must already be closed by then.
    holder.SetActive(false);
    holder.AddComponent<DontShowAgain>().newsScreen = &again;
    holder.SetActive(true);  // created now
    EXPECT_FALSE(again.activeSelf());
}

}  // namespace
}  // namespace tw::testing
