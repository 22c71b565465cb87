// The update check, the game state and the one-time update reward.
#include <gtest/gtest.h>

#include "carestate/baby_wallet.h"
#include "catalogue/game_state_handler.h"
#include "catalogue/give_reward_for_update.h"
#include "gamefiles/check_if_is_update.h"
#include "platform/ui/text.h"
#include "support/studio_fixture.h"
#include "support/studio_screen_fixture.h"

namespace tw {
namespace {

using test::Studio;

// A start counts as an update if no version is remembered or the installed one is newer, and only
// then is the remembered version replaced.
TEST(CheckIfIsUpdate, DecidesWhetherThisStartCountsAsAnUpdate) {
    struct Case {
        const char* remembered;  // null: never started before
        const char* installed;
        bool updated;
        const char* rememberedAfterCheck;
    };
    // Versions compare number by number: as plain text "1.0.10" would sort before "1.0.9" and the
    // second case would fail. In the last case an older build is installed, and 1.0.20 stays
    // remembered, so returning to 1.0.20 is no update either.
    const Case cases[] = {
        {nullptr, "1.0.17", true, "1.0.17"},
        {"1.0.9", "1.0.10", true, "1.0.10"},
        {"1.0.17", "1.0.17", false, "1.0.17"},
        {"1.0.20", "1.0.17", false, "1.0.20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed);
        Studio studio(c.installed, false);
        // This has to come before Load, as the check reads the preference while the scene loads.
        // With null nothing is written, which stands for a first start.
        if (c.remembered) studio.app().prefs().SetString("wichGameVersionWas", c.remembered);
        studio.Load();
        EXPECT_EQ(CheckIfIsUpdate::hasTheGameUpdated(studio.app()), c.updated);
        EXPECT_EQ(CheckIfIsUpdate::currentVersion(studio.app()), c.installed);
        EXPECT_EQ(studio.app().prefs().GetString("wichGameVersionWas"), c.rememberedAfterCheck);
    }
}

// The answer belongs to the run, not to the latest check. The first check remembers 1.0.17, so the
// second finds equal versions, yet the flag set earlier must hold. After Restart the flag is gone
// while the remembered version remains, so the same comparison now gives false.
TEST(CheckIfIsUpdate, StaysSetForTheRestOfTheRun) {
    Studio studio("1.0.17");
    ASSERT_TRUE(CheckIfIsUpdate::hasTheGameUpdated(studio.app()));
    studio.app().LoadScene("Studio");  // the check runs again, finds the version remembered
    EXPECT_TRUE(CheckIfIsUpdate::hasTheGameUpdated(studio.app()));
    studio.Restart();
    EXPECT_FALSE(CheckIfIsUpdate::hasTheGameUpdated(studio.app()));
}

TEST(GameStateHandler, SetStateKeepsUnknownValuesButAlwaysRaises) {
    Studio studio;
    studio.app().Step();
    GameStateHandler* handler = GameStateHandler::instance(studio.app());
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GetGameState(), GameStateHandler::GameState::Dressing);
    int raised = 0;
    handler->onGameStateChanged.Subscribe([&](Component*, const onGameStateChangedEvent&) { ++raised; });
    handler->SetState(GameStateHandler::GameState::SceneCreation);
    EXPECT_EQ(handler->state, GameStateHandler::GameState::SceneCreation);
    // No known state has the number 7, so the state stays SceneCreation. The event is raised all
    // the same, which makes two for the two calls; a subscriber can't take the event as proof of a
    // change.
    handler->SetState(7);
    EXPECT_EQ(handler->state, GameStateHandler::GameState::SceneCreation);
    EXPECT_EQ(raised, 2);
}

TEST(GameStateHandler, TheFirstHandlerCreatedStaysTheInstance) {
    Studio studio;
    GameStateHandler* first = GameStateHandler::instance(studio.app());
    // A second handler in the same app must not take over the instance, or callers would end up
    // with a handler that earlier subscribers don't listen to.
    auto& second = studio.app().CreateObject("Second").AddComponent<GameStateHandler>();
    EXPECT_NE(&second, first);
    EXPECT_EQ(GameStateHandler::instance(studio.app()), first);
}

// The gift's window opens at every start until "Collect" is tapped; closing it leaves the gift
// for the next start. It pays the care wallet, never the coins.
TEST(GiveRewardForUpdate, PaysTheCareWalletOncePerInstallation) {
    constexpr const char* kWindow = "Canvas/UI/UpdateRewardWindow";
    test::StudioScreen studio;
    studio.LeaveTheGift();
    studio.Restart();
    // Looks the window up afresh on each call, so it can still be used after a Restart.
    auto shown = [&] { return studio.Object(kWindow).activeInHierarchy(); };
    ASSERT_TRUE(shown());
    EXPECT_EQ(studio.Object(std::string(kWindow) + "/Panel/Amount").GetComponent<Text>()->text, "+1000");
    studio.TapOn(std::string(kWindow) + "/Panel/Close");
    studio.Seconds(1);
    EXPECT_FALSE(shown());
    // Closing pays nothing: the wallet holds 1500 here, and collecting after the next start brings
    // it to 1500 + 1000 = 2500.
    EXPECT_EQ(BabyWalletOf(studio.app()).money, 1500);

    studio.Restart();
    ASSERT_TRUE(shown());
    studio.TapOn(std::string(kWindow) + "/Panel/CollectButton");
    EXPECT_EQ(BabyWalletOf(studio.app()).money, 2500);
    EXPECT_EQ(studio.app().prefs().GetInt("alreadyRewardUpdate"), 1);
    EXPECT_FALSE(shown());
    EXPECT_EQ(studio.wallet().coins, 0);  // not the dress-up coins

    // The preference set by collecting outlives the restart, so the window stays shut from now on.
    studio.Restart();
    EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace tw
