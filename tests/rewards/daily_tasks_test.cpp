// Counting, completing, claiming and resetting the daily tasks.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "support/studio_fixture.h"

namespace tw {
namespace {

using test::Studio;

// One counter feeds several tasks. The saves add up as 1 + 1 + 1 = 3, which completes the first
// task, then + 2 = 5 for the second; a further save is still counted although both are done.
TEST(DailyTasks, SharedCountersCompleteTheirTasksInTurn) {
    Studio studio;
    DailyTasks& tasks = studio.tasks();
    tasks.SetCharacterSaved(1);
    tasks.SetCharacterSaved(1);
    EXPECT_FALSE(tasks.GetDoneStatus("save3Characters"));
    tasks.SetCharacterSaved(1);
    EXPECT_TRUE(tasks.GetDoneStatus("save3Characters"));
    EXPECT_FALSE(tasks.GetDoneStatus("save5Characters"));
    tasks.SetCharacterSaved(2);
    EXPECT_TRUE(tasks.GetDoneStatus("save5Characters"));
    tasks.SetCharacterSaved(1);
    EXPECT_EQ(tasks.ammountOfCharactersSaved, 6);
    EXPECT_FALSE(tasks.GetDoneStatus("save2Pets"));  // pets are counted apart

    tasks.SetOutfitBought(1);
    EXPECT_TRUE(tasks.GetDoneStatus("buy1Outfit"));
    EXPECT_FALSE(tasks.GetDoneStatus("buy2Outfit"));
    tasks.SetOutfitBought(1);
    EXPECT_TRUE(tasks.GetDoneStatus("buy2Outfit"));
}

TEST(DailyTasks, EachCounterHasItsTarget) {
    struct Case {
        // A pointer to the counting method lets one loop drive all the counters; the
        // (tasks.*c.add)(n) calls below go through it.
        void (DailyTasks::*add)(int);
        int target;
        const char* key;
    };
    const Case cases[] = {
        {&DailyTasks::SetPetsSaved, 2, "save2Pets"},
        {&DailyTasks::SetScenesSaved, 3, "save3Scenes"},
        {&DailyTasks::SetScreenshotsTaken, 3, "take3Screenshots"},
        {&DailyTasks::SetOutfitAD, 1, "unlockByAd"},
        {&DailyTasks::SetWheelSpin, 1, "spinTheWheel"},
    };
    for (const Case& c : cases) {
        // A new Studio for each case, so every counter starts from nothing. The first call stops
        // one short of the target and the second reaches it. Where the target is 1 the first call
        // adds 0, which must not complete the task.
        Studio studio;
        DailyTasks& tasks = studio.tasks();
        (tasks.*c.add)(c.target - 1);
        EXPECT_FALSE(tasks.GetDoneStatus(c.key)) << c.key;
        (tasks.*c.add)(1);
        EXPECT_TRUE(tasks.GetDoneStatus(c.key)) << c.key;
    }
}

TEST(DailyTasks, ClaimingPaysTheRewardAndMarksTheTask) {
    Studio studio;
    DailyTasks& tasks = studio.tasks();
    SceneObject& hearts = studio.app().CreateTemplate("Hearts");
    // The template that a claim copies under the button; the child count at the end relies on it.
    tasks.heartParticles = &hearts;
    SceneObject& buttonObject = studio.app().CreateObject("ClaimButton");
    // Starts away from full size, so the 1.0 checked below can only come from the claim.
    buttonObject.transform.localScale = {0.7f, 0.7f, 0.7f};
    auto& button = buttonObject.AddComponent<Button>();
    // Two outfits meet both targets at once, so both tasks can be claimed.
    tasks.SetOutfitBought(2);
    tasks.ClaimPrize("buy1Outfit", &button);
    tasks.ClaimPrize("buy2Outfit", &button);
    EXPECT_EQ(studio.wallet().coins, 25);
    EXPECT_TRUE(tasks.GetClaimStatus("buy1Outfit"));
    EXPECT_TRUE(tasks.GetClaimStatus("buy2Outfit"));
    EXPECT_FALSE(tasks.GetClaimStatus("save3Scenes"));
    EXPECT_EQ(buttonObject.transform.localScale.x, 1.0f);
    EXPECT_FALSE(button.interactable);
    tasks.ClaimPrize("noSuchTask", &button);
    // The same 25 coins as after the two real claims: an unknown key pays nothing.
    EXPECT_EQ(studio.wallet().coins, 25);
    EXPECT_EQ(buttonObject.childCount(), 3);  // hearts for every claim, also an unknown one
}

TEST(DailyTasks, UnknownKeysAreNeitherDoneNorClaimed) {
    Studio studio;
    studio.tasks().SetWheelSpin(1);
    EXPECT_FALSE(studio.tasks().GetDoneStatus("NONE"));
    // Keys are case-sensitive. The wheel task is done at this point, but only under
    // "spinTheWheel".
    EXPECT_FALSE(studio.tasks().GetDoneStatus("SpinTheWheel"));
    EXPECT_FALSE(studio.tasks().GetClaimStatus(""));
    // The enum's text has to match the string keys used for lookups letter for letter.
    EXPECT_EQ(DailyTasksNameText(DailyTasksNames::take3Screenshots), "take3Screenshots");
}

TEST(DailyTasks, OnlyADayPassedEventThatSaysSoResetsEverything) {
    Studio studio;
    DailyTasks& tasks = studio.tasks();
    tasks.SetScenesSaved(3);
    // Completed but not claimed, so the reset is checked on an unclaimed task as well as on a
    // claimed one.
    tasks.SetOutfitBought(1);
    // A claim without a button is accepted and still marks the task, as the check after the first
    // event shows.
    tasks.ClaimPrize("save3Scenes", nullptr);
    // The flag in the event decides: false leaves counters and claims alone, while true below
    // clears counters, done marks and claims together.
    studio.wallet().onDayPassedEvent.Raise(&studio.wallet(), {false});
    EXPECT_EQ(tasks.ammountOfScenesSaved, 3);
    EXPECT_TRUE(tasks.Save3Scenes_Task_Claim);
    studio.wallet().onDayPassedEvent.Raise(&studio.wallet(), {true});
    EXPECT_EQ(tasks.ammountOfScenesSaved, 0);
    EXPECT_EQ(tasks.ammountOfOutfitBought, 0);
    EXPECT_FALSE(tasks.Save3Scenes_Task_Done);
    EXPECT_FALSE(tasks.Save3Scenes_Task_Claim);
    EXPECT_FALSE(tasks.Buy1Outfit_Task_Done);
}

}  // namespace
}  // namespace tw
