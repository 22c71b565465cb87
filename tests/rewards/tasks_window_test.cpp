// The daily tasks window in the real Studio: progress bars, one claim per finished task
// with its coins and hearts, and every task open again the next day.
#include <gtest/gtest.h>

#include "platform/ui/slider.h"
#include "rewards/claim_task_reward.h"
#include "rewards/gui_size_ping_pong.h"
#include "support/rewards_fixture.h"

namespace tw {
namespace {

using test::RewardsStudio;

// Each test starts its own Studio, brings the counters to a known state through the tasks
// component or a purchase, then opens the window and reads the buttons, bars and labels back.
// Where a test feeds a counter it does so before opening the window, so what is checked is what
// the window shows on opening. Claims go through real taps on a task row's Claim button and are
// judged by the wallet's balance. Claimable reads the button's interactable flag, which tells a
// finished, unclaimed task from an open or already claimed one.
bool Claimable(RewardsStudio& studio, const std::string& task) { return studio.ClaimButton(task).interactable; }

TEST(TasksWindow, SavedCharactersCompleteTheThreeThenTheFiveCharacterTask) {
    RewardsStudio studio;
    struct Save {
        // The first pair goes into CountCharacterSaved and the other fields are the totals
        // expected right after that call. The counters run on from row to row, so the order of the
        // rows matters.
        bool saved, isPet;
        bool threeDone, fiveDone;
        int petsSaved;
    };
    // Two characters, then one that was not saved and one baby (neither counts), then the
    // third, fourth and fifth characters.
    const Save saves[] = {{true, false, false, false, 0},  {true, false, false, false, 0},
                          {false, false, false, false, 0}, {true, true, false, false, 1},
                          {true, false, true, false, 1},   {true, false, true, false, 1},
                          {true, false, true, true, 1}};
    int step = 0;
    for (const Save& save : saves) {
        SCOPED_TRACE(++step);
        studio.tasks().CountCharacterSaved(save.saved, save.isPet);
        EXPECT_EQ(studio.tasks().Save3Characters_Task_Done, save.threeDone);
        EXPECT_EQ(studio.tasks().Save5Characters_Task_Done, save.fiveDone);
        EXPECT_EQ(studio.tasks().ammountOfPetsSaved, save.petsSaved);
    }
    studio.OpenTasks();
    // One counter feeds both character tasks, so five saves leave two separate claims waiting. The
    // single baby is one short of the two that save2Pets asks for.
    EXPECT_TRUE(Claimable(studio, "save3Characters"));
    EXPECT_TRUE(Claimable(studio, "save5Characters"));
    EXPECT_FALSE(Claimable(studio, "save2Pets"));
    EXPECT_EQ(studio.Remaining("save5Characters"), "5 / 5");
}

TEST(TasksWindow, EachPurchaseCompletesItsTaskAndBothClaimSeparately) {
    RewardsStudio studio;
    studio.wallet().SetCoins(100);
    // The balance is followed through the whole test: 100 - 40 for the coat + 10 for the first
    // task gives 70, then 70 - 40 + 15 for the second task gives 45.
    studio.catalogue().BuyTheOutfit(116, "Coat", 40);
    studio.OpenTasks();
    EXPECT_TRUE(Claimable(studio, "buy1Outfit"));
    // One purchase counts for both outfit tasks: it finishes the first and leaves the second at 1
    // / 2.
    EXPECT_FALSE(Claimable(studio, "buy2Outfit"));
    EXPECT_EQ(studio.Remaining("buy2Outfit"), "1 / 2");
    studio.TapOn(studio.TaskRow("buy1Outfit") + "/Claim");
    EXPECT_EQ(studio.wallet().coins, 70);
    studio.CloseWindow(test::kTasksWindow);

    studio.catalogue().BuyTheOutfit(11, "Coat", 40);
    studio.OpenTasks();
    EXPECT_FALSE(Claimable(studio, "buy1Outfit")) << "claimed already";
    ASSERT_TRUE(Claimable(studio, "buy2Outfit"));
    studio.TapOn(studio.TaskRow("buy2Outfit") + "/Claim");
    EXPECT_EQ(studio.wallet().coins, 45);
}

TEST(TasksWindow, BarsShowCountersCappedAtTheirTargets) {
    RewardsStudio studio;
    // Seven lies above both character targets, so the same counter has to show as 3 / 3 and 5 / 5.
    // Two screenshots stay below their target of three, and the wheel was not touched at all.
    studio.tasks().SetCharacterSaved(7);
    studio.tasks().SetScreenshotsTaken(2);
    studio.OpenTasks();
    const struct {
        const char* task;
        float value, max;
        const char* text;
    } bars[] = {{"save3Characters", 3, 3, "3 / 3"},
                {"save5Characters", 5, 5, "5 / 5"},
                {"take3Screenshots", 2, 3, "2 / 3"},
                {"spinTheWheel", 0, 1, "0 / 1"}};
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar.task);
        auto& slider = studio.Get<Slider>(studio.TaskRow(bar.task) + "/Bar");
        EXPECT_EQ(slider.value(), bar.value);
        EXPECT_EQ(slider.maxValue, bar.max);
        EXPECT_EQ(studio.Remaining(bar.task), bar.text);
    }
    EXPECT_EQ(studio.tasks().ammountOfCharactersSaved, 7) << "the counter itself is not capped";
}

TEST(TasksWindow, AClaimPaysOnceStopsThePulseAndTheTaskIsOpenAgainNextDay) {
    RewardsStudio studio;
    studio.tasks().SetWheelSpin(1);
    studio.OpenTasks();
    // The path is looked up afresh at each use, so it still serves after the restart below. The
    // pulse reference is used only before it.
    const std::string button = studio.TaskRow("spinTheWheel") + "/Claim";
    auto& pulse = studio.Get<GUISizePingPong>(button);
    EXPECT_TRUE(pulse.isPulsing());
    studio.Seconds(0.5);
    EXPECT_LT(studio.Object(button).transform.localScale.x, 1.0f) << "it pulses";

    studio.TapOn(button);
    EXPECT_EQ(studio.wallet().coins, 10);
    EXPECT_TRUE(studio.tasks().SpinTheWheel_Task_Claim);
    EXPECT_FALSE(pulse.isPulsing());
    EXPECT_FALSE(pulse.enabled());
    // The claim may stop the pulse at any point of its swing, so the scale has to be put back to
    // exactly one or the button would stay shrunk.
    EXPECT_EQ(studio.Object(button).transform.localScale, (Vec3{1, 1, 1}));
    EXPECT_FALSE(studio.ClaimButton("spinTheWheel").interactable);
    EXPECT_TRUE(studio.Object(button + "/Claimed").activeSelf()) << "the tick tells it from an open task";
    EXPECT_NE(studio.Object(button).Find("HeartParticles"), nullptr) << "hearts burst from the button";
    studio.TapOn(button);
    EXPECT_EQ(studio.wallet().coins, 10) << "an inert button pays nothing";

    studio.CloseWindow(test::kTasksWindow);
    studio.OpenTasks();
    EXPECT_FALSE(studio.ClaimButton("spinTheWheel").interactable) << "claimed for today";
    EXPECT_FALSE(pulse.isPulsing());
    studio.Seconds(6);  // the autosave keeps the claim
    // Twenty-five hours is more than a whole day, so the restart lands on a later date whatever
    // the hour was.
    studio.Restart(std::chrono::hours(25));

    // The claim flag has to go along with the counter and the done flag: were it kept, the spin
    // below would finish the task but leave its button inert.
    EXPECT_EQ(studio.tasks().ammountOfWheelSpins, 0);
    EXPECT_FALSE(studio.tasks().SpinTheWheel_Task_Done);
    EXPECT_FALSE(studio.tasks().SpinTheWheel_Task_Claim);
    studio.tasks().SetWheelSpin(1);
    studio.OpenTasks();
    EXPECT_TRUE(studio.ClaimButton("spinTheWheel").interactable) << "a new day, a new claim";
    EXPECT_FALSE(studio.Object(button + "/Claimed").activeSelf());
}

TEST(TasksWindow, AClaimWaitingWhenTheWindowReopensStillPulses) {
    RewardsStudio studio;
    studio.tasks().SetOutfitAD(1);
    studio.OpenTasks();
    // The first opening has already started the pulse; closing comes in between, and the second
    // opening must have it running again.
    studio.CloseWindow(test::kTasksWindow);
    studio.OpenTasks();
    EXPECT_TRUE(studio.Get<GUISizePingPong>(studio.TaskRow("unlockByAd") + "/Claim").isPulsing());
}

TEST(TasksWindow, AnOpenTasksButtonIsInertAndStill) {
    RewardsStudio studio;
    studio.OpenTasks();
    for (const char* task : {"save3Characters", "save2Pets", "take3Screenshots", "save3Scenes"}) {
        SCOPED_TRACE(task);
        const std::string button = studio.TaskRow(task) + "/Claim";
        EXPECT_FALSE(studio.ClaimButton(task).interactable);
        EXPECT_FALSE(studio.Get<GUISizePingPong>(button).isPulsing());
        // The wait gives a pulse time to change the scale, so a button that moved without
        // reporting it would be caught too.
        studio.Seconds(0.3);
        EXPECT_EQ(studio.Object(button).transform.localScale, (Vec3{1, 1, 1}));
    }
    studio.TapOn(studio.TaskRow("save3Characters") + "/Claim");
    EXPECT_EQ(studio.wallet().coins, 0);
}

TEST(TasksWindow, RewardLabelsCarryTheRewardWordAndAmount) {
    RewardsStudio studio;
    studio.OpenTasks();
    EXPECT_EQ(studio.Get<Text>(studio.TaskRow("buy2Outfit") + "/Reward").text, "Reward 15");
    EXPECT_EQ(studio.Get<Text>(studio.TaskRow("save2Pets") + "/Reward").text, "Reward 5");
    EXPECT_EQ(studio.Get<Text>(std::string(test::kTasksWindow) + "/Panel/Title").text, "Daily tasks");
}

// Switched in the settings while the game runs, twice: the window's every word follows.
TEST(TasksWindow, EveryWordFollowsALanguageSwitch) {
    RewardsStudio studio;
    studio.OpenTasks();
    // The window has shown its words once before the language changes, so the next opening has to
    // replace them rather than fill them in for the first time.
    studio.CloseWindow(test::kTasksWindow);
    struct Case {
        const char* language;
        const char* reward;
        const char* babies;
        const char* buy2;
        const char* claim;
        const char* title;
    };
    // Both switches happen in one Studio: the second starts from Portuguese, not from the language
    // the game began with. The amount 15 must survive each change of the reward word.
    for (const Case c : {Case{"portuguese", "Prêmio 15", "Salve 2 bebês", "Compre 2 peças", "Resgatar", "Tarefas diárias"},
                         Case{"japanese", "報酬 15", "ベビーを2人保存", "アイテムを2つ買う", "受け取る", "デイリータスク"}}) {
        studio.TapOn("Canvas/UI/ConfigButton");
        studio.Seconds(1);
        studio.TapOn(std::string("Canvas/UI/ConfigMenu/Panel/Languages/") + c.language);
        studio.Seconds(1);
        studio.TapOn("Canvas/UI/ConfigMenu/Panel/DoneButton");
        studio.Seconds(1);
        studio.OpenTasks();
        EXPECT_EQ(studio.Get<Text>(studio.TaskRow("buy2Outfit") + "/Reward").text, c.reward);
        EXPECT_EQ(studio.Get<Text>(studio.TaskRow("save2Pets") + "/Caption").text, c.babies);
        EXPECT_EQ(studio.Get<Text>(studio.TaskRow("buy2Outfit") + "/Caption").text, c.buy2);
        EXPECT_EQ(studio.Get<Text>(studio.TaskRow("buy2Outfit") + "/Claim/Text").text, c.claim);
        EXPECT_EQ(studio.Get<Text>(std::string(test::kTasksWindow) + "/Panel/Title").text, c.title);
        // The next round begins with a tap on the main screen's settings button, so the window
        // must be out of the way.
        studio.CloseWindow(test::kTasksWindow);
    }
}

}  // namespace
}  // namespace tw
