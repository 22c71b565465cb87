// The daily tasks count what the player saves in the real Studio: characters by kind, scenes.
#include "rewards/daily_tasks.h"
#include "support/saved_studio.h"
#include "support/screen_box.h"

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

// The modes put the coins, the wheel and the hide button away: what stays of the top bar
// stands together, and goes back to its place on the dressing screen.
TEST(SavedStudioTasks, TheTopBarKeepsNoHolesInTheOtherModes) {
    SavedStudio studio;
    auto box = [&](const char* path) { return ScreenBoxOf(studio.app(), studio.Object(path)); };
    const char* tasks = "Canvas/UI/TasksButton";
    const char* save = "Canvas/UI/PicturesButtonPlace/PicturesButton";
    const ScreenBox dressing = box(tasks);
    struct Mode {
        const char* open;
        const char* close;
    };
    for (const Mode mode : {Mode{"Canvas/UI/ShowPresetsButton", "Canvas/UI/BottomPanel/PresetWindow/TitleBar/Close"},
                            Mode{"Canvas/UI/EditScene", "Canvas/UI/EditScene/Close"}}) {
        studio.TapOn(mode.open);
        studio.Frames(2);
        const ScreenBox left = box(tasks), right = box(save);
        EXPECT_FALSE(left.Overlaps(right)) << mode.open;
        EXPECT_LT(right.left - left.right, (left.right - left.left) / 3) << mode.open << ": side by side";
        studio.TapOn(mode.close);
        studio.Frames(2);
        EXPECT_NEAR(box(tasks).left, dressing.left, 0.5f) << mode.close;
    }
}

}  // namespace
}  // namespace tw::test
