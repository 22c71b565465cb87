// The ways into the care mode and out of it, by the player's taps and keys.
#include <gtest/gtest.h>

#include "platform/ui/pointer_gestures.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

void TapPath(CareGame& game, const std::string& path) {
    Tap(game.app(), ScreenPointOf(game.app(), game.Object(path)));
    game.StepSeconds(1);  // a window's closing animation
}

TEST(CareEntry, TheStartScreensBabyButtonOpensTheCareMode) {
    CareGame game;
    game.Open("Play", 0);
    game.StepSeconds(6);  // the loading screen, then the first start's language and news
    TapPath(game, "Canvas/UI/LanguageSelectScreen/Panel/OkButton");
    TapPath(game, "Canvas/UI/NewsScreen/Panel/OkButton");
    TapPath(game, "Canvas/UI/BabyButton");
    EXPECT_EQ(game.app().currentScene(), "Care");
    EXPECT_NE(game.app().Find("TamagoHandler"), nullptr);
}

TEST(CareEntry, TheStudiosCareButtonShowsInPetModeAndOpensTheCareMode) {
    CareGame game;
    game.app().prefs().SetInt("SawTutorial", 1);
    game.Open("Studio", 0);
    game.StepSeconds(6);
    EXPECT_FALSE(game.Object("Canvas/UI/CareEntry/CareButton").activeInHierarchy());
    TapPath(game, "Canvas/UI/GenderChooseScreen/Panel/PetCard");
    ASSERT_TRUE(game.Object("Canvas/UI/CareEntry/CareButton").activeInHierarchy());
    TapPath(game, "Canvas/UI/CareEntry/CareButton");
    EXPECT_EQ(game.app().currentScene(), "Care");
}

TEST(CareEntry, TheBackButtonAndTheBackKeyLeaveForTheStartScreen) {
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        CareGame game;
        game.Open();
        if (key)
            PressBack(game.app());
        else
            Tap(game.app(), ScreenPointOf(game.app(), game.Object("Canvas/UI/BackButton")));
        game.StepSeconds(0.5);
        EXPECT_EQ(game.app().currentScene(), "Play");
    }
}

}  // namespace
}  // namespace tw::test
