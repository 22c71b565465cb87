// The back key in the real "Care" scene: it closes the topmost window or drawer, leaves only from
// a room with nothing open, back to where the player came from; the minigame keeps its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/pointer_gestures.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

// What a tap opens, closes or moves settles: a window's opening or closing, the baby's slide.
constexpr double kSettle = 1;

void Back(CareGame& game) {
    PressBack(game.app());
    game.StepSeconds(1);
}

bool Open(CareGame& game, const std::string& path) { return game.Object(path).activeInHierarchy(); }

TEST(CareBackKey, ClosesTheTopWindowThenLeavesFromTheBareRoom) {
    struct Case {
        const char* name;
        std::vector<const char*> taps;     // what the player opens
        std::vector<const char*> windows;  // open after them, the topmost last
    };
    const Case cases[] = {
        {"map", {"Canvas/UI/MapButton"}, {"Canvas/UI/Map"}},
        {"store", {"Canvas/UI/MapButton", "Canvas/UI/Map/Panel/StoreButton"}, {"Canvas/UI/Lojinha"}},
        {"work", {"Canvas/UI/JobsButton"}, {"Canvas/UI/Jobs"}},
        {"profile and rename",
         {"Canvas/UI/ProfileButton", "Canvas/UI/ProfileCard/Panel/RenameButton"},
         {"Canvas/UI/ProfileCard", "Canvas/UI/RenameWindow"}},
        {"fridge",
         {"Canvas/UI/MapButton", "Canvas/UI/Map/Panel/KitchenButton", "Canvas/House/FreezerButton2"},
         {"Canvas/UI/Fridge"}},
        {"recipe book",
         {"Canvas/UI/MapButton", "Canvas/UI/Map/Panel/KitchenButton", "Canvas/House/CraftingButton"},
         {"Canvas/UI/CraftUI"}},
        {"wardrobe",
         {"Canvas/UI/MapButton", "Canvas/UI/Map/Panel/BedRoomButton", "Canvas/House/Wardrobe"},
         {"Canvas/UI/WardrobeUI"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CareGame game;
        game.Open();
        for (const char* tap : c.taps) game.TapPath(tap, kSettle);
        for (const char* window : c.windows) ASSERT_TRUE(Open(game, window)) << window;
        for (auto window = c.windows.rbegin(); window != c.windows.rend(); ++window) {
            Back(game);
            ASSERT_EQ(game.app().currentScene(), "Care");
            EXPECT_FALSE(Open(game, *window)) << *window;
            for (auto under = std::next(window); under != c.windows.rend(); ++under)
                EXPECT_TRUE(Open(game, *under)) << *under << " stays under the one closed";
        }
        Back(game);
        EXPECT_EQ(game.app().currentScene(), "Play");
    }
}

// Closed by the back key, the store gives the wallet back to the name tag as its close does.
TEST(CareBackKey, TheStoreClosedByTheKeyGivesTheWalletBack) {
    CareGame game;
    game.Open();
    game.TapPath("Canvas/UI/MapButton", kSettle);
    game.TapPath("Canvas/UI/Map/Panel/StoreButton", kSettle);
    ASSERT_EQ(game.app().Find("Canvas/UI/NameTag/WalletPlace/Wallet"), nullptr) << "the store borrows it";
    Back(game);
    EXPECT_NE(game.app().Find("Canvas/UI/NameTag/WalletPlace/Wallet"), nullptr);
}

TEST(CareBackKey, LeavesForTheStudioWhenEnteredFromIt) {
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        CareGame game;
        game.app().prefs().SetInt("SawTutorial", 1);
        game.app().prefs().SetInt("alreadyRewardUpdate", 1);
        game.Open("Studio", 0);
        game.StepSeconds(6);
        game.TapPath("Canvas/UI/GenderChooseScreen/Panel/PetCard", kSettle);
        game.TapPath("Canvas/UI/CareEntry/CareButton", kSettle);
        ASSERT_EQ(game.app().currentScene(), "Care");
        for (int frame = 0; frame < 3000 && !game.Loaded(); ++frame) game.app().Step();
        if (key)
            Back(game);
        else
            game.TapPath("Canvas/UI/BackButton", kSettle);
        EXPECT_EQ(game.app().currentScene(), "Studio");
    }
}

TEST(CareBackKey, TheMinigameKeepsItsOwnBackKey) {
    CareGame game;
    game.Open();
    game.TapPath("Canvas/UI/Match3Button", kSettle);
    ASSERT_NE(game.app().Find("Canvas/Match3(Clone)"), nullptr);
    Back(game);
    game.StepSeconds(2);  // its fade to black
    EXPECT_EQ(game.app().currentScene(), "Menu") << "the minigame's own return, not the care mode's";
}

}  // namespace
}  // namespace tw::test
