// The prize wheel in the real Studio: free spins and advert spins, the win notice and its
// coins, the daily task it counts for, and adverts that do not pay.
#include <gtest/gtest.h>

#include "ads/ad_initializer.h"
#include "ads/rewarded_ad.h"
#include "platform/anim/animator.h"
#include "rewards/gacha_give_more_rows_ad.h"
#include "rewards/reward_coin_ads.h"
#include "rewards/row_gacha.h"
#include "support/rewards_fixture.h"

namespace tw {
namespace {

using test::RewardsStudio;

// Plays the wheel by tapping its window and compares the wallet, the daily tasks and the wheel's
// own state before, during and after a turn. Two separate stocks pay for a spin: gachaRounds holds
// the free ones, ammountOfRoundsToGetAD the advert spins still allowed. The word given to
// RewardsStudio picks how adverts answer: "instant" rewards at once, "always" shows an overlay
// that must be closed, "never" gives no reward. Wallet values are set before the window opens, and
// about five seconds are left for a turn to finish before its prize is read.
TEST(PrizeWheel, WithoutAFreeSpinTheSpinButtonIsInert) {
    RewardsStudio studio;
    studio.wallet().gachaRounds = 0;
    studio.OpenWheel();
    EXPECT_FALSE(studio.SpinButton().interactable);
    studio.TapOn(studio.WheelPath("SpinButton"));
    studio.Seconds(1);
    EXPECT_FALSE(studio.wheel().isSpinning());
    EXPECT_EQ(studio.wallet().gachaRounds, 0);
}

TEST(PrizeWheel, AFreeSpinIsSpentAsTheWheelTurnsAndPaysWhatItLandsOn) {
    RewardsStudio studio;
    ASSERT_EQ(studio.wallet().gachaRounds, 1) << "the first start gives one";
    studio.OpenWheel();
    ASSERT_TRUE(studio.SpinButton().interactable);
    studio.TapOn(studio.WheelPath("SpinButton"));
    studio.Seconds(0.5);
    ASSERT_TRUE(studio.wheel().isSpinning());
    // The spin is taken when the wheel starts, not when it lands, and the screen's own spinRounds
    // has to agree with the wallet. Both spin buttons are shut meanwhile, so a second turn cannot
    // begin over the first.
    EXPECT_EQ(studio.wallet().gachaRounds, 0);
    EXPECT_EQ(studio.wheelScreen().spinRounds, 0);
    EXPECT_FALSE(studio.SpinButton().interactable);
    EXPECT_FALSE(studio.AdSpinButton().interactable);
    EXPECT_EQ(studio.Get<Text>(studio.WheelPath("SpinButton/Text")).text, "Spinning...");
    EXPECT_EQ(studio.tasks().ammountOfWheelSpins, 1) << "counted when it starts turning";
    EXPECT_TRUE(studio.tasks().SpinTheWheel_Task_Done);

    studio.Seconds(5);
    const PrizeWheel& wheel = studio.wheel();
    ASSERT_FALSE(wheel.isSpinning());
    // The segments are left as they are here, so the prize is known only after the stop. The
    // amount read from the landing index must then match both the notice and the coins, which
    // started at zero.
    const int won = wheel.segments[wheel.lastIndex()].amount;
    EXPECT_TRUE(studio.Object(studio.WheelPath("WonScreen")).activeSelf());
    EXPECT_EQ(studio.WonText(), "You won " + std::to_string(won) + " Lovely Hearts!");
    EXPECT_EQ(studio.wallet().coins, won);
    EXPECT_FALSE(studio.SpinButton().interactable) << "no free spin left";
    EXPECT_TRUE(studio.AdSpinButton().interactable) << "the day's advert spin is left";
    EXPECT_EQ(studio.Get<Text>(studio.WheelPath("SpinButton/Text")).text, "Spin!");

    studio.TapOn(studio.WheelPath("WonScreen/Logic/Ok"));
    studio.Seconds(0.2);
    EXPECT_FALSE(studio.Object(studio.WheelPath("WonScreen")).activeSelf());
    EXPECT_FALSE(studio.SpinButton().interactable);
}

TEST(PrizeWheel, ClosedWhileTurningItFinishesTheSameSpinWhenReopened) {
    RewardsStudio studio("instant");
    // A single segment makes the landing certain, so the balance can be compared with a fixed 40.
    studio.wheel().segments = {{nullptr, "40", 40, 1}};
    studio.OpenWheel();
    studio.TapOn(studio.WheelPath("SpinButton"));
    studio.Seconds(0.3);
    studio.CloseWindow(test::kWheelWindow);
    studio.OpenWheel();
    // Only 0.3 seconds of the turn had run before closing, so the reopened window must carry on
    // with it. A turn started anew would count a second spin, and one paid twice would give 80
    // coins.
    EXPECT_TRUE(studio.wheel().isSpinning());
    EXPECT_FALSE(studio.AdSpinButton().interactable) << "no advert spent on a wheel that already turns";
    studio.Seconds(5);
    EXPECT_EQ(studio.wallet().coins, 40);
    EXPECT_EQ(studio.tasks().ammountOfWheelSpins, 1);
    EXPECT_TRUE(studio.AdSpinButton().interactable);
}

TEST(PrizeWheel, ASegmentOf25ShowsTheWinTextAndAdds25) {
    RewardsStudio studio;
    studio.wheel().segments = {{nullptr, "25", 25, 1}};
    studio.OpenWheel();
    studio.SpinWith("SpinButton");
    EXPECT_EQ(studio.WonText(), "You won 25 Lovely Hearts!");
    EXPECT_EQ(studio.wallet().coins, 25);
}

TEST(PrizeWheel, AnAdvertSpinKeepsTheFreeSpinAndSpendsOneOfTheAllowanceAtOnce) {
    RewardsStudio studio("instant");
    PlayerCharacter& wallet = studio.wallet();
    // The call adds to the one advert spin a new day starts with: 1 + 2 = 3, and the spin below
    // brings it to 2.
    wallet.SetADGachaRounds(2);  // three for today
    studio.OpenWheel();
    studio.TapOn(studio.WheelPath("AdSpinButton"));
    studio.Seconds(0.2);
    EXPECT_EQ(wallet.ammountOfRoundsToGetAD, 2);
    // Read while the wheel still turns, so the stored number cannot have waited for the landing. A
    // restart in the middle of the turn would find the spin already spent.
    EXPECT_EQ(studio.app().prefs().GetInt("ammountADRows"), 2) << "stored at once";
    EXPECT_TRUE(studio.wheel().isSpinning());
    studio.Seconds(5);
    EXPECT_EQ(wallet.gachaRounds, 1) << "the free spin is kept";
    EXPECT_EQ(wallet.ammountOfRoundsToGetAD, 2);
    EXPECT_EQ(wallet.coins, studio.wheel().segments[studio.wheel().lastIndex()].amount);
    EXPECT_TRUE(studio.SpinButton().interactable);
}

// A real advert pays at the end of its countdown, over the game; the extra spin turns once
// the player has closed it.
TEST(PrizeWheel, AnAdvertSpinTurnsOnceTheAdvertIsClosed) {
    RewardsStudio studio("always");
    PlayerCharacter& wallet = studio.wallet();
    studio.OpenWheel();
    studio.TapOn(studio.WheelPath("AdSpinButton"));
    studio.Seconds(8);  // past the advert's countdown
    ASSERT_NE(studio.app().Find("AdvertOverlay/Close"), nullptr);
    EXPECT_FALSE(studio.wheel().isSpinning()) << "not behind the advert";
    // The reward has come by now, but the allowance is untouched: it is spent together with the
    // start of the turn, after the overlay has closed.
    EXPECT_EQ(wallet.ammountOfRoundsToGetAD, 1);
    studio.TapOn("AdvertOverlay/Close");
    studio.Seconds(0.1);
    EXPECT_EQ(wallet.ammountOfRoundsToGetAD, 0);
    EXPECT_EQ(studio.app().prefs().GetInt("ammountADRows"), 0);
    ASSERT_TRUE(studio.wheel().isSpinning());
    // The spinning flag alone would not show that the picture moves, so the angle is read twice, a
    // second apart.
    const float before = studio.Object(studio.WheelPath("PrizeWheel/Wheel")).transform.localEulerAngles.z;
    studio.Seconds(1);
    EXPECT_NE(studio.Object(studio.WheelPath("PrizeWheel/Wheel")).transform.localEulerAngles.z, before) << "it turns";
    studio.Seconds(4);
    EXPECT_FALSE(studio.wheel().isSpinning());
    EXPECT_EQ(wallet.gachaRounds, 1);
    EXPECT_EQ(wallet.coins, studio.wheel().segments[studio.wheel().lastIndex()].amount);
}

TEST(PrizeWheel, WithTheAllowanceSpentTheAdvertButtonIsInertAndTheRowsPanelSaysSo) {
    RewardsStudio studio("instant");
    PlayerCharacter& wallet = studio.wallet();
    wallet.ammountOfRoundsToGetAD = 0;
    // Records what the wallet's event carries. It is compared before the plus is tapped, so it has
    // to hold exactly one false, the answer to the direct call.
    std::vector<bool> changes;
    wallet.onDailyADRowAmmountChangedEvent.Subscribe(
        [&](Component*, const onDailyADRowAmmountChanged& e) { changes.push_back(e.changed); });
    studio.OpenWheel();
    EXPECT_FALSE(studio.AdSpinButton().interactable);
    // Called directly because the advert button is inert: the request itself must also refuse when
    // the allowance is zero.
    GachaGiveMoreRowsAD::Instance(studio.app())->UserChoseToWatchAd();
    EXPECT_EQ(changes, std::vector<bool>{false});
    studio.TapOn(studio.WheelPath("RowsPanel/RewardButton"));
    studio.Seconds(0.2);
    EXPECT_TRUE(studio.Object(studio.WheelPath("SawEnoughAds")).activeSelf());
    EXPECT_FALSE(studio.wheel().isSpinning());
}

// Adverts that cannot be shown answer without a reward: nothing is paid or spent, and the
// request stops listening.
TEST(PrizeWheel, AdvertsWithoutRewardPayNothingSpendNothingAndLeaveNoListener) {
    RewardsStudio studio("never");
    PlayerCharacter& wallet = studio.wallet();
    studio.OpenWheel();
    RewardedAd* rewarded = ADInitializer::SharedRewardedAd(studio.app());
    ASSERT_NE(rewarded, nullptr);
    // All three ways to ask for an advert run in the same Studio, one after another, so anything
    // wrongly paid or spent by one would still show in the checks of the next.
    for (const char* button : {"AdSpinButton", "RowsPanel/RewardButton", "CoinsForAdvert"}) {
        SCOPED_TRACE(button);
        studio.TapOn(studio.WheelPath(button));
        studio.Seconds(0.5);
        // A listener left behind would hear the reward of a later advert and pay for this request
        // as well.
        EXPECT_FALSE(rewarded->onRewarded.HasListeners());
        EXPECT_EQ(wallet.ammountOfRoundsToGetAD, 1);
        EXPECT_EQ(wallet.gachaRounds, 1);
        EXPECT_EQ(wallet.coins, 0);
        EXPECT_FALSE(studio.wheel().isSpinning());
    }
    EXPECT_TRUE(studio.AdSpinButton().interactable) << "it can be tried again";
}

TEST(PrizeWheel, CoinsForAnAdvertPayEachWatchedAdvert) {
    RewardsStudio studio("instant");
    studio.OpenWheel();
    for (int watched = 1; watched <= 2; ++watched) {
        studio.TapOn(studio.WheelPath("CoinsForAdvert"));
        studio.Seconds(0.5);
        // The total is checked after each advert: 20, then 40. A listener kept from the first
        // round would make the second pay too much.
        EXPECT_EQ(studio.wallet().coins, 20 * watched);
    }
    EXPECT_EQ(studio.Get<RewardCoinADs>(studio.WheelPath("CoinsForAdvert")).valueToReward, 20);
}

TEST(PrizeWheel, ReopeningTheWindowAsksForOneAdvertPerTap) {
    RewardsStudio studio("instant");
    studio.wallet().SetADGachaRounds(5);
    // If every opening added a listener, the single tap after the loop would be answered several
    // times. The allowance is 1 + 5 = 6, and one advert spin must leave 5.
    for (int i = 0; i < 3; ++i) {
        studio.OpenWheel();
        studio.CloseWindow(test::kWheelWindow);
    }
    studio.OpenWheel();
    studio.TapOn(studio.WheelPath("RowsPanel/RewardButton"));
    studio.Seconds(0.3);
    EXPECT_EQ(studio.wallet().ammountOfRoundsToGetAD, 5) << "one advert, one advert spin";
}

// With instant adverts the reward would come at once and find the wheel still turning.
TEST(PrizeWheel, ThePlusTappedWhileTheWheelTurnsKeepsTheDaysAdvertSpin) {
    RewardsStudio studio("instant");
    PlayerCharacter& wallet = studio.wallet();
    studio.OpenWheel();
    studio.TapOn(studio.WheelPath("SpinButton"));
    studio.Seconds(0.5);
    ASSERT_TRUE(studio.wheel().isSpinning());
    // The tap comes in the middle of a turn, when no extra spin could start. The allowance must
    // still be 1 after the wheel has stopped.
    studio.TapOn(studio.WheelPath("RowsPanel/RewardButton"));
    studio.Seconds(5);
    EXPECT_FALSE(studio.wheel().isSpinning());
    EXPECT_EQ(wallet.ammountOfRoundsToGetAD, 1);
    // Once it has stopped, the same tap gives the extra spin.
    studio.TapOn(studio.WheelPath("WonScreen/Logic/Ok"));
    studio.Seconds(0.5);
    studio.TapOn(studio.WheelPath("RowsPanel/RewardButton"));
    studio.Seconds(0.5);
    EXPECT_TRUE(studio.wheel().isSpinning());
    EXPECT_EQ(wallet.ammountOfRoundsToGetAD, 0);
}

TEST(RowsPanel, ThePlusLooksSpentWhileItCannotGiveASpin) {
    RewardsStudio studio("instant");
    studio.OpenWheel();
    const std::string plus = studio.WheelPath("RowsPanel/RewardButton");
    Button& button = studio.Get<Button>(plus);
    // Reads the colour anew at each call, because it changes as the wheel starts, stops and uses
    // up the allowance.
    auto tint = [&] { return button.targetGraphic->stateTint; };
    // The disabled colour is borrowed as the look of a spent plus, while the button itself keeps
    // answering taps, as the end of this test shows.
    const Color spent = button.colors.disabledColor;
    EXPECT_NE(tint(), spent);
    studio.TapOn(studio.WheelPath("SpinButton"));
    studio.Seconds(0.5);
    EXPECT_EQ(tint(), spent) << "while the wheel turns";
    studio.Seconds(5);
    EXPECT_NE(tint(), spent);
    studio.TapOn(studio.WheelPath("WonScreen/Logic/Ok"));
    studio.Seconds(0.5);
    studio.TapOn(plus);  // the day's only advert spin
    // Long enough for the advert spin to finish, so the spent look now comes from the empty
    // allowance and no longer from a turning wheel.
    studio.Seconds(6);
    EXPECT_EQ(studio.wallet().ammountOfRoundsToGetAD, 0);
    EXPECT_EQ(tint(), spent);
    // Still it answers a tap: the notice says why.
    studio.TapOn(studio.WheelPath("WonScreen/Logic/Ok"));
    studio.Seconds(0.5);
    studio.TapOn(plus);
    studio.Seconds(0.2);
    EXPECT_TRUE(studio.Object(studio.WheelPath("SawEnoughAds")).activeSelf());
}

TEST(RowsPanel, NextFreeSpinShowsOnlyWhileNoFreeSpinWaits) {
    RewardsStudio studio;
    studio.OpenWheel();
    SceneObject& countdown = studio.Object(studio.WheelPath("RowsPanel/TimeLeft"));
    SceneObject& caption = studio.Object(studio.WheelPath("RowsPanel/TimeLeft/TimeCaption"));
    EXPECT_EQ(studio.wallet().gachaRounds, 1);
    // The caption is a child of the countdown and is hidden along with it, so activeInHierarchy is
    // asked: activeSelf would not see a hidden parent.
    EXPECT_FALSE(caption.activeInHierarchy());
    EXPECT_FALSE(countdown.activeInHierarchy());
    studio.TapOn(studio.WheelPath("SpinButton"));
    studio.Seconds(0.2);
    EXPECT_TRUE(caption.activeInHierarchy());
    EXPECT_EQ(caption.GetComponent<Text>()->text, "Next free spin in");
    EXPECT_TRUE(countdown.activeInHierarchy());
}

TEST(RowsPanel, ShowsTheFreeSpinsAndPlaysTheMachineWhenTheyChange) {
    RewardsStudio studio;
    studio.OpenWheel();
    const std::string count = studio.WheelPath("RowsPanel/RowsAmmount");
    auto& ball = studio.Get<Animator>(studio.WheelPath("RowsPanel/Machine/Ball"));
    EXPECT_EQ(studio.Get<Text>(count).text, "1");
    EXPECT_FALSE(ball.enabled());
    studio.TapOn(studio.WheelPath("SpinButton"));
    studio.Seconds(0.1);
    EXPECT_EQ(studio.Get<Text>(count).text, "0");
    EXPECT_TRUE(ball.enabled());
    // The ball's animator is on just for the length of the drop, so after a little over a second
    // it must be off again.
    studio.Seconds(1.2);
    EXPECT_FALSE(ball.enabled()) << "the drop's last moment switches it off";
}

TEST(RowsPanel, NoFreeSpinLeftShowsItsNotice) {
    RewardsStudio studio;
    studio.wallet().gachaRounds = 0;
    studio.OpenWheel();
    // Row is called directly, without the spin button. It has to show the notice and leave the
    // count at 0 rather than take it below.
    studio.Get<RowGacha>(studio.WheelPath("RowsPanel")).Row();
    EXPECT_TRUE(studio.Object(studio.WheelPath("NoMoreRows")).activeSelf());
    EXPECT_EQ(studio.wallet().gachaRounds, 0);
}

TEST(RowsPanel, CountdownShowsHoursMinutesAndSecondsOfTheDay) {
    // Fractions are dropped, negative times show as zero and whole days fall away: 3723 is 3600 +
    // 2 * 60 + 3, giving 01:02:03, and 90000 - 86400 leaves 3600, giving 01:00:00. A full day
    // therefore reads 00:00:00.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{3723, "01:02:03"}, {86400, "00:00:00"}, {86399.5f, "23:59:59"},
                 {0.4f, "00:00:00"}, {-2, "00:00:00"},    {90000, "01:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(RowGacha::CountdownText(c.seconds), c.text) << c.seconds;

    RewardsStudio studio;
    studio.OpenWheel();
    // The half second is room for the frame that follows: 3723.5 less a thirtieth is still above
    // 3723, while a start at exactly 3723 would already show 01:02:02.
    studio.wallet().timeForNextRounds = 3723.5f;
    studio.Seconds(1.0 / 30);
    EXPECT_EQ(studio.Get<Text>(studio.WheelPath("RowsPanel/TimeLeft")).text, "01:02:03");
}

}  // namespace
}  // namespace tw
