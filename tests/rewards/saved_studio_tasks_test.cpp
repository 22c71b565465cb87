// The daily tasks count what the player saves in the real Studio: characters by kind, scenes.
#include "rewards/daily_tasks.h"
#include "support/saved_studio.h"

namespace tw::test {
namespace {

DailyTasks& Tasks(SavedStudio& studio) { return *studio.app().Find("TamagoHandler")->GetComponent<DailyTasks>(); }

TEST(SavedStudioTasks, SavedCharactersCountByKind) {
    SavedStudio studio;
    studio.OpenPresetList();
    studio.SaveCharacter();
    EXPECT_EQ(Tasks(studio).ammountOfCharactersSaved, 1);
    studio.ClosePresetList();
    studio.SwitchToPet();
    studio.OpenPresetList();
    studio.SaveCharacter();
    EXPECT_EQ(Tasks(studio).ammountOfPetsSaved, 1);
    EXPECT_EQ(Tasks(studio).ammountOfCharactersSaved, 1);
}

TEST(SavedStudioTasks, EverySavedSceneCounts) {
    SavedStudio studio;
    studio.OpenEditor();
    studio.SaveTheScene();
    studio.SaveTheScene();
    EXPECT_EQ(Tasks(studio).ammountOfScenesSaved, 2);
}

// The side menu comes back with the wheel's button, not with its window.
TEST(SavedStudioTasks, LeavingTheSavedCharactersBringsBackTheWheelButtonOnly) {
    SavedStudio studio;
    studio.OpenPresetList();
    EXPECT_FALSE(studio.Object("Canvas/UI/WheelButton").activeSelf());
    studio.ClosePresetList();
    EXPECT_TRUE(studio.Object("Canvas/UI/WheelButton").activeSelf());
    EXPECT_FALSE(studio.Object("Canvas/UI/WheelWindow").activeSelf());
}

}  // namespace
}  // namespace tw::test
