// What the player is paid in the real Studio reaches "savegame.save" at once: a claimed task
// and a spin that has stopped are written without waiting for the autosave, and quitting
// keeps what the autosave had not written yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/storage/files.h"
#include "rewards/daily_tasks.h"
#include "support/rewards_fixture.h"
#include "support/saved_studio.h"

namespace tw {
namespace {

using test::RewardsStudio;

std::string SaveFileOf(Application& app) {
    return ReadFileText(app.options().paths.persistentData / "SaveGame" / "savegame.save").value_or("");
}

// The next autosave far away: only a save point can write the file.
void HoldTheAutosave(PlayerCharacter& wallet) { wallet.timeLeftToSaveHours = 1e6f; }

TEST(SavePoints, AClaimIsWrittenAtOnce) {
    RewardsStudio studio;
    HoldTheAutosave(studio.wallet());
    studio.tasks().SetWheelSpin(1);
    studio.OpenTasks();
    studio.TapOn(studio.TaskRow("spinTheWheel") + "/Claim");
    const std::string saved = SaveFileOf(studio.app());
    EXPECT_NE(saved.find("\"SpinTheWheel_Task_Claim\": true"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"coinAmmount\": 10,"), std::string::npos) << saved;
}

TEST(SavePoints, ASpinIsWrittenOnceTheWheelStops) {
    RewardsStudio studio;
    HoldTheAutosave(studio.wallet());
    studio.OpenWheel();
    studio.TapOn(studio.WheelPath("SpinButton"));
    studio.Seconds(0.5);
    ASSERT_TRUE(studio.wheel().isSpinning());
    while (studio.wheel().isSpinning()) studio.app().Step();
    const std::string saved = SaveFileOf(studio.app());
    EXPECT_NE(saved.find("\"coinAmmount\": " + std::to_string(studio.wallet().coins) + ","), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("\"rollsAmmount\": 0,"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"ammountOfWheelSpins\": 1,"), std::string::npos) << saved;
}

// A saved character counts for the daily tasks; quitting within the autosave's 5 seconds
// used to lose the count.
TEST(SaveOnQuit, QuittingRightAfterSavingACharacterKeepsItsCount) {
    test::SavedStudio studio;
    studio.OpenPresetList();
    HoldTheAutosave(studio.wallet());
    studio.SaveCharacter();
    ASSERT_EQ(studio.app().Find("TamagoHandler")->GetComponent<DailyTasks>()->ammountOfCharactersSaved, 1);
    studio.Restart();  // the window closed: the game ends
    EXPECT_EQ(studio.app().Find("TamagoHandler")->GetComponent<DailyTasks>()->ammountOfCharactersSaved, 1);
}

TEST(SaveOnQuit, GoingToTheBackgroundWritesAtOnce) {
    test::SavedStudio studio;
    studio.OpenPresetList();
    HoldTheAutosave(studio.wallet());
    studio.SaveCharacter();
    ASSERT_EQ(SaveFileOf(studio.app()).find("\"ammountOfCharactersSaved\": 1,"), std::string::npos);
    studio.app().NotifyPause(true);
    EXPECT_NE(SaveFileOf(studio.app()).find("\"ammountOfCharactersSaved\": 1,"), std::string::npos);
}

}  // namespace
}  // namespace tw
