// The baby kept in "SaveGame/baby.save" across starts of the real "Care" scene: what the
// player gave it is still there, a damaged file starts a new baby without crashing, and a
// visit never rewrites the studio's save.
#include <gtest/gtest.h>

#include <filesystem>

#include "carestate/care_state.h"
#include "catalogue/give_reward_for_update.h"
#include "gamefiles/baby_save_store.h"
#include "platform/storage/files.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

void TapPath(CareGame& game, const std::string& path) {
    Tap(game.app(), ScreenPointOf(game.app(), game.Object(path)));
    game.StepSeconds(0.7);  // windows and the baby's slide settle
}

TEST(RememberedBaby, NameNeedsBirdletsPersonalityAndClothesSurviveARestart) {
    CareGame game;
    game.Open();
    Tamago& baby = game.baby();
    baby.tamagoName = "Pip";
    baby.SetPersonality("funny");
    baby.hunger = 33;
    Tamago::SetMoney(game.app(), 777);
    // Dressed by hand: the map to the bedroom, the wardrobe, the second hat.
    TapPath(game, "Canvas/UI/MapButton");
    TapPath(game, "Canvas/UI/Map/Panel/BedRoomButton");
    TapPath(game, "Canvas/House/Wardrobe");
    ASSERT_TRUE(game.wardrobe().isDressUpTime);
    TapPath(game, "Canvas/UI/WardrobeUI/Hat/Piece2");
    EXPECT_EQ(game.Shown(CareSlot::Hat), "2");
    TapPath(game, "Canvas/UI/WardrobeUI/Shoes/Piece0");
    EXPECT_EQ(game.Shown(CareSlot::Shoes), "");
    game.Open("Play");  // leaving the scene keeps the baby

    game.Restart(std::chrono::hours(1));
    game.Open();
    Tamago& again = game.baby();
    EXPECT_EQ(again.tamagoName, "Pip");
    EXPECT_TRUE(CareStateOf(game.app()).funny);
    EXPECT_NEAR(again.hunger, 33 - Tamago::kHungerPerHour, 0.2);
    EXPECT_EQ(Tamago::Money(game.app()), 777);
    EXPECT_EQ(game.Shown(CareSlot::Hat), "2");
    EXPECT_EQ(game.Shown(CareSlot::Shoes), "");
    EXPECT_EQ(game.Object("Canvas/UI/NameTag/Name").GetComponent<Text>()->text, "Pip");
}

TEST(RememberedBaby, TheUpdateRewardLandsInTheRememberedWallet) {
    CareGame game;
    game.Open();
    Tamago::SetMoney(game.app(), 200);
    game.app().prefs().SetInt("SawTutorial", 1);
    game.Open("Studio");
    game.Object("TamagoHandler").GetComponent<GiveRewardForUpdate>()->GiveTheUpdateReward();
    game.Restart();
    game.Open();
    EXPECT_EQ(Tamago::Money(game.app()), 200 + GiveRewardForUpdate::kReward);
}

TEST(RememberedBaby, ADamagedFileIsKeptAsideAndANewBabyStarts) {
    for (const char* text : {"not json at all", "{\"tamagoName\": 5}", "{\"happy\": \"lots\""}) {
        SCOPED_TRACE(text);
        CareGame game;
        fs::create_directories(game.saveFolder());
        ASSERT_TRUE(WriteFileAtomic(game.babyFile(), text));
        game.Open();
        EXPECT_NEAR(game.baby().energy, 100, 0.1);
        EXPECT_EQ(Tamago::Money(game.app()), 1500);
        fs::path aside = game.babyFile();
        aside += ".damaged-1";
        EXPECT_EQ(ReadFileText(aside).value_or(""), text);
        EXPECT_TRUE(game.log().Contains(LogLevel::Warning, "is damaged"));
    }
}

TEST(RememberedBaby, AVisitLeavesTheStudioSaveAsItWas) {
    CareGame game;
    fs::create_directories(game.saveFolder());
    const fs::path fixture = fs::path(TWINKLE_SOURCE_DIR) / "tests/catalogue/fixtures/savegame.save";
    fs::copy_file(fixture, game.studioFile());
    const auto before = ReadFileText(game.studioFile());
    ASSERT_TRUE(before);
    game.Open();
    game.StepSeconds(Tamago::kSaveSeconds * 2 + 1);  // the periodic save runs twice
    ASSERT_TRUE(fs::exists(game.babyFile()));
    game.Open("Play");
    EXPECT_EQ(ReadFileText(game.studioFile()), before);
}

// Most players see the studio first, which saves its own file within seconds: the baby they meet
// afterwards is still a new baby, with its mouth, open eyes and brows.
TEST(RememberedBaby, ANewBabyMetAfterTheStudioHasItsFace) {
    CareGame game;
    game.app().prefs().SetInt("SawTutorial", 1);
    game.app().prefs().SetInt("alreadyRewardUpdate", 1);
    game.Open("Studio", 0);
    game.StepSeconds(7);  // the studio's periodic save
    ASSERT_TRUE(fs::exists(game.studioFile()));
    TapPath(game, "Canvas/UI/GenderChooseScreen/Panel/PetCard");
    TapPath(game, "Canvas/UI/CareEntry/CareButton");
    ASSERT_EQ(game.app().currentScene(), "Care");
    for (int frame = 0; frame < 3000 && !game.Loaded(); ++frame) game.app().Step();
    game.StepSeconds(1);
    EXPECT_EQ(game.Shown(CareSlot::Mouth), "6");
    EXPECT_EQ(game.Shown(CareSlot::Eyes), "6");
    EXPECT_EQ(game.Shown(CareSlot::Brows), "1");
    EXPECT_EQ(Tamago::Money(game.app()), 1500);
}

// A baby saved with no face (0 is no picture) by the build that lost it gets the new baby's face
// back; a face of its own stays.
TEST(RememberedBaby, ABabySavedWithoutAFaceGetsTheNewBabysFaceBack) {
    struct Case {
        int mouth, eyes, brows;
        const char *shownMouth, *shownEyes, *shownBrows;
    };
    for (const Case& c : {Case{0, 0, 0, "6", "6", "1"}, Case{19, 0, 16, "19", "6", "16"}}) {
        SCOPED_TRACE(c.shownMouth);
        CareGame game;
        BabySave lost;
        lost.tamagoName = "Pip";
        lost.MouthID = c.mouth;
        lost.EyesID = c.eyes;
        lost.BrownID = c.brows;
        lost.savedAt = game.app().localClock().Now();
        ASSERT_TRUE(BabySaveStoreOf(game.app()).Write(lost));
        game.Open();
        EXPECT_EQ(game.baby().tamagoName, "Pip");
        EXPECT_EQ(game.Shown(CareSlot::Mouth), c.shownMouth);
        EXPECT_EQ(game.Shown(CareSlot::Eyes), c.shownEyes);
        EXPECT_EQ(game.Shown(CareSlot::Brows), c.shownBrows);
    }
}

}  // namespace
}  // namespace tw::test
