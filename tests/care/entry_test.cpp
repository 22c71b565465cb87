// The ways into the care mode and out of it, by the player's taps and keys.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "support/care_fixture.h"
#include "support/screen_box.h"

namespace tw::test {
namespace {

// What a tap opens, closes or moves settles: a window's closing animation.
constexpr double kSettle = 1;

// The studio past its first-start choice, on the pet.
void OpenTheStudioOnThePet(CareGame& game) {
    game.app().prefs().SetInt("SawTutorial", 1);
    game.app().prefs().SetInt("alreadyRewardUpdate", 1);
    game.Open("Studio", 0);
    game.StepSeconds(6);
    game.TapPath("Canvas/UI/GenderChooseScreen/Panel/PetCard", kSettle);
}

TEST(CareEntry, TheStartScreensBabyButtonOpensTheCareMode) {
    CareGame game;
    game.Open("Play", 0);
    game.StepSeconds(6);  // the loading screen, then the first start's language and news
    game.TapPath("Canvas/UI/LanguageSelectScreen/Panel/OkButton", kSettle);
    game.TapPath("Canvas/UI/NewsScreen/Panel/OkButton", kSettle);
    game.TapPath("Canvas/UI/BabyButton", kSettle);
    EXPECT_EQ(game.app().currentScene(), "Care");
    EXPECT_NE(game.app().Find("TamagoHandler"), nullptr);
}

TEST(CareEntry, TheLoadingScreenNamesTheModeThatLoads) {
    CareGame game;
    for (const auto& [scene, subtitle] : {std::pair{"Care", "baby care"}, std::pair{"Studio", "dress-up studio"}}) {
        game.app().LoadScene(scene);
        game.app().StepFrames(2);
        EXPECT_EQ(game.Object("LoadingCanvas/LoadingScreen/Subtitle").GetComponent<Text>()->text, subtitle) << scene;
    }
}

TEST(CareEntry, TheStudiosCareButtonShowsInPetModeAndOpensTheCareMode) {
    CareGame game;
    game.app().prefs().SetInt("SawTutorial", 1);
    game.app().prefs().SetInt("alreadyRewardUpdate", 1);
    game.Open("Studio", 0);
    game.StepSeconds(6);
    EXPECT_FALSE(game.Object("Canvas/UI/CareEntry/CareButton").activeInHierarchy());
    game.TapPath("Canvas/UI/GenderChooseScreen/Panel/PetCard", kSettle);
    ASSERT_TRUE(game.Object("Canvas/UI/CareEntry/CareButton").activeInHierarchy());
    game.TapPath("Canvas/UI/CareEntry/CareButton", kSettle);
    EXPECT_EQ(game.app().currentScene(), "Care");
}

// The other modes of the studio put their own tools where it stands (the editor's Turn slider).
TEST(CareEntry, TheStudiosCareButtonShowsOnlyOnTheDressingScreen) {
    CareGame game;
    OpenTheStudioOnThePet(game);
    SceneObject& care = game.Object("Canvas/UI/CareEntry/CareButton");
    struct Mode {
        const char* open;
        const char* close;
    };
    for (const Mode mode : {Mode{"Canvas/UI/ShowPresetsButton", "Canvas/UI/BottomPanel/PresetWindow/TitleBar/Close"},
                            Mode{"Canvas/UI/EditScene", "Canvas/UI/EditScene/Close"}}) {
        game.TapPath(mode.open, kSettle);
        EXPECT_FALSE(care.activeInHierarchy()) << mode.open;
        game.TapPath(mode.close, kSettle);
        EXPECT_TRUE(care.activeInHierarchy()) << mode.close;
    }
}

// The studio's buttons on show in pet mode, the care button's caption counted with it.
void CollectButtons(Application& app, SceneObject& object, std::vector<ScreenBox>& boxes) {
    // A hidden object ends the walk for its whole branch, since nothing beneath it can be on show
    // either.
    if (!object.activeInHierarchy()) return;
    if (object.GetComponent<Button>()) boxes.push_back(ScreenBoxOf(app, object));
    for (SceneObject* child : object.children()) CollectButtons(app, *child, boxes);
}

TEST(CareEntry, TheStudiosCareButtonLiesClearOfTheOtherButtons) {
    CareGame game;
    OpenTheStudioOnThePet(game);
    SceneObject& care = game.Object("Canvas/UI/CareEntry/CareButton");
    ASSERT_TRUE(care.activeInHierarchy());
    const ScreenBox entry = ScreenBoxOf(game.app(), care)
                                .United(ScreenBoxOf(game.app(), game.Object("Canvas/UI/CareEntry/CareButton/Caption")));
    std::vector<ScreenBox> buttons;
    CollectButtons(game.app(), game.Object("Canvas/UI"), buttons);
    const Screen& size = game.app().State<Screen>();
    const float screen = static_cast<float>(size.width * size.height);
    for (const ScreenBox& other : buttons) {
        if (other.path.starts_with(care.Path()) || other.Area() >= screen / 8) continue;  // or a window's backdrop
        EXPECT_FALSE(entry.Overlaps(other)) << other.path;
    }
}

TEST(CareEntry, TheBackButtonAndTheBackKeyLeaveForTheStartScreen) {
    // Each way out gets a game of its own, because the first one ends in the start screen.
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
