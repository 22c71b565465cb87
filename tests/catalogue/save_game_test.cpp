// The save game: loading, saving, the backup protocol and the version top-up after a load.
#include <gtest/gtest.h>

#include "catalogue/save_file_reader.h"
#include "support/studio_fixture.h"

namespace tw {
namespace {

using test::Studio;

// Text that does not parse is reported as a failure and yields an empty object, so the caller
// never dereferences an empty result.
Json ReadJson(const std::string& text) {
    auto document = ParseJson(text);
    EXPECT_TRUE(document) << text;
    return document.value_or(Json::object());
}

// Keeps the order of the list, so comparing the result checks where each piece was added as well
// as which pieces are there.
std::vector<int> Ids(const OutfitList& list) {
    std::vector<int> ids;
    for (const auto& record : list) ids.push_back(record.id);
    return ids;
}

TEST(SaveGame, FirstStartHasNoFileAndStillTopsUp) {
    Studio studio;
    EXPECT_EQ(studio.probe().loads, std::vector<bool>{false});
    EXPECT_FALSE(SaveScript::hasSaveData(studio.app()));
    EXPECT_FALSE(studio.saveScript().executeOnce);
    EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "Save file does not exists"));
    EXPECT_TRUE(studio.log().Contains("Game updated"));
    EXPECT_TRUE(studio.wallet().enabled());
    // Loading alone writes nothing. The first file appears when something saves.
    EXPECT_FALSE(std::filesystem::exists(studio.saveFile()));
}

TEST(SaveGame, SaveWritesTheRecordAndTheNextStartLoadsIt) {
    Studio studio;
    // The id lives in the preferences, and the save has to pick it up from there.
    studio.app().prefs().SetInt("saveId", 31);
    studio.wallet().SetCoins(70);
    studio.catalogue().UnlockByADReward(118, "Coat");
    studio.catalogue().UnlockByADRewardDrag(31, "SmallFurniture");
    studio.catalogue().UnlockByADRewardBackground(9);
    studio.tasks().SetCharacterSaved(3);
    studio.wallet().ammountOfRoundsToGetAD = 4;
    studio.saveScript().SaveGameData();  // written before the call returns

    const Json saved = ReadJson(studio.ReadSaveFile());
    EXPECT_EQ(saved["coinAmmount"], 70);
    EXPECT_EQ(saved["rollsAmmount"], 1);
    EXPECT_EQ(saved["rollsADAmmount"], 0);
    EXPECT_EQ(saved["saveId"], 31);
    EXPECT_EQ(saved["executeOnce"], false);
    // The first 33 characters cover two whole entries and the start of a third. That is enough to
    // fix the order, the id:kind:state form and the spelling of True and False without repeating
    // the whole list.
    EXPECT_EQ(saved["Coat"].get<std::string>().substr(0, 33), "118:doll:True,116:doll:False,4:do");
    EXPECT_EQ(saved["SpeechBalloon"], "");
    EXPECT_EQ(saved["ammountOfCharactersSaved"], 3);
    // Reaching three saved characters also marks the matching task as done, although the test
    // never sets that flag itself.
    EXPECT_EQ(saved["Save3Characters_Task_Done"], true);
    EXPECT_FALSE(std::filesystem::exists(studio.tempFile()));

    // Starts the game again on the same files, so everything checked from here on has been through
    // the disk.
    studio.Restart();
    EXPECT_EQ(studio.probe().loads, std::vector<bool>{true});
    EXPECT_TRUE(studio.log().Contains("Loaded the save!"));
    EXPECT_TRUE(SaveScript::hasSaveData(studio.app()));
    // False on a first start and true once a save has been loaded; the next save then writes the
    // true value, as the last line checks.
    EXPECT_TRUE(studio.saveScript().executeOnce);
    EXPECT_EQ(studio.wallet().coins, 70);
    EXPECT_TRUE(studio.catalogue().CheckIfOutfitIsUnlocked("Coat", 118));
    EXPECT_TRUE(studio.catalogue().CheckIfDragIsUnlocked("SmallFurniture", 31));
    EXPECT_TRUE(studio.catalogue().CheckIfBackgroundIsUnlocked(9));
    EXPECT_EQ(studio.tasks().ammountOfCharactersSaved, 3);
    EXPECT_TRUE(studio.tasks().Save3Characters_Task_Done);
    studio.saveScript().SaveGameData();
    EXPECT_EQ(ReadJson(studio.ReadSaveFile())["executeOnce"], true);
}

TEST(SaveGame, LoadAddsSavedCoinsToCoinsAlreadyHeld) {
    Studio studio("", false);
    Save save;
    save.coinAmmount = 40;
    save.rollsAmmount = 5;
    studio.WriteSaveFile(SaveToText(save));
    // The scene hands the wallet 25 coins before the load runs. The saved 40 are added to them,
    // giving 65, where a plain assignment would leave 40.
    studio.app().scenes().Register("RichStudio", [](Application& app) {
        BuildStudioScene(app);
        app.Find("TamagoHandler")->GetComponent<PlayerCharacter>()->coins = 25;
    });
    studio.app().LoadScene("RichStudio");
    EXPECT_EQ(studio.wallet().coins, 65);
    EXPECT_EQ(studio.wallet().gachaRounds, 1);  // rows never rise above one
}

TEST(SaveGame, SaveFromBeforeThePetItemsGetsThemAllLockedInBlockOrder) {
    // A second studio produces a complete, current save, which is then cut back to what an older
    // game would have written.
    Studio fresh;
    fresh.saveScript().SaveGameData();
    Json old = ReadJson(fresh.ReadSaveFile());
    // The pet lists use the clothing names with "Baby" in front, so "Coat" becomes "BabyCoat".
    // Empty text stands for a list without records.
    for (const auto category : kClothingListOrder) old["Baby" + std::string(category)] = "";
    old["Coat"] = "4:doll:True";

    // The installed version has to be at least 1.0.16, or the block that adds pet coat 95 would
    // not run.
    Studio studio("1.0.17", false);
    studio.WriteSaveFile(ToIndentedJson(old));
    studio.Load();
    OutfitsHandler& catalogue = studio.catalogue();
    EXPECT_EQ(catalogue.BabyCoat.size(), 27u);
    EXPECT_EQ(catalogue.BabyCoat.front().id, 1);
    EXPECT_EQ(catalogue.BabyCoat.back().id, 95);  // added by the 1.0.16 block, after the 1.0.10 ones
    EXPECT_EQ(Ids(catalogue.BabyShirt), (std::vector<int>{3, 8, 16, 20, 26, 33, 44}));
    // The numbers are not sorted: 30, 32 and 34 come before 7 and 9 because records are appended
    // in the order the blocks run. Sorting them would fail here.
    EXPECT_EQ(Ids(catalogue.BabyFullOutfit), (std::vector<int>{30, 32, 34, 7, 9, 21, 26, 38, 39}));
    for (const auto* list : {&catalogue.BabyCoat, &catalogue.BabyEyes, &catalogue.BabyTail})
        for (const auto& record : *list) {
            EXPECT_FALSE(record.unlocked);
            EXPECT_EQ(record.type, "pet");
        }
    // The doll's coat list keeps its saved record in its place, the rest appended locked.
    EXPECT_EQ(catalogue.Coat.front().id, 4);
    EXPECT_TRUE(catalogue.Coat.front().unlocked);
    // The one saved coat plus the forty appended behind it; coat 4 is not added a second time.
    EXPECT_EQ(catalogue.Coat.size(), 41u);
}

TEST(SaveGame, InstalledVersionDecidesWhichBlocksRun) {
    Save save;  // every clothing list empty
    Studio studio("1.0.12", false);
    studio.WriteSaveFile(SaveToText(save));
    studio.Load();
    OutfitsHandler& catalogue = studio.catalogue();
    // Coats of blocks newer than 1.0.12, which must stay out, while 119 from an earlier block is
    // there.
    for (int id : {125, 126, 129, 130, 134, 136, 138, 140}) EXPECT_FALSE(catalogue.IsIdInList("Coat", id)) << id;
    EXPECT_TRUE(catalogue.IsIdInList("Coat", 119));
    EXPECT_TRUE(catalogue.IsIdInList("Pants", 83));
    EXPECT_FALSE(catalogue.IsIdInList("Pants", 91));
    // From here on the same category names refer to the pet's lists, so "Coat" now means the pet's
    // coats.
    studio.setOutfit().SetAsPet();
    EXPECT_FALSE(catalogue.IsIdInList("Coat", 95));  // free until the game is updated
    EXPECT_TRUE(catalogue.IsIdInList("FullOutfit", 39));
    EXPECT_TRUE(studio.log().Contains("Game updated to 1.0.9"));
}

TEST(SaveGame, AnOldVersionRunsOnlyTheFirstBlocks) {
    Save save;
    // Version parts have to be compared as numbers. As text, "1.0.10" sorts before "1.0.9", and
    // the 1.0.10 block would wrongly run here.
    Studio studio("1.0.9", false);
    studio.WriteSaveFile(SaveToText(save));
    studio.Load();
    EXPECT_EQ(studio.catalogue().BackHair.size(), 3u);
    EXPECT_TRUE(studio.catalogue().IsIdInList("Coat", 118));  // 1.0.8
    EXPECT_FALSE(studio.catalogue().IsIdInList("Pants", 6));  // 1.0.10
    EXPECT_FALSE(studio.log().Contains("Game updated to 1.0.9"));
}

TEST(SaveGame, SavedPropNumbersTheCatalogueLacksChangeNothing) {
    Save save;
    // In each list one number exists and one does not. The list sizes below show that the unknown
    // number neither adds a record nor keeps the known one from being unlocked.
    save.Food = "1:Food:True,5000:Food:True";
    save.backgroundDatas = "13:True,6000:True";
    Studio studio("", false);
    studio.WriteSaveFile(SaveToText(save));
    studio.Load();
    EXPECT_TRUE(studio.catalogue().CheckIfDragIsUnlocked("Food", 1));
    EXPECT_EQ(studio.catalogue().Food.size(), 12u);
    EXPECT_TRUE(studio.catalogue().CheckIfBackgroundIsUnlocked(13));
    EXPECT_EQ(studio.catalogue().backgroundDatas.size(), 11u);
}

TEST(SaveGame, AWriteCutShortRightAfterTheBackupLeavesNoBackupBehind) {
    Save save;
    save.coinAmmount = 21;
    Studio studio("", false);
    studio.WriteSaveFile(SaveToText(save));
    // Both names now lead to the same file. Removing the backup's name must leave the save
    // readable under its own.
    std::filesystem::create_hard_link(studio.saveFile(), studio.tempFile());  // the backup's first step
    studio.Load();
    EXPECT_EQ(studio.wallet().coins, 21);
    EXPECT_FALSE(std::filesystem::exists(studio.tempFile()));
    EXPECT_TRUE(std::filesystem::exists(studio.saveFile()));
}

TEST(SaveGame, ADamagedSaveIsKeptAsideAndNeverOverwritten) {
    // Cut off in the middle of a string, as a half-written file would be, so it is not valid JSON.
    const std::string damaged = "{\"coinAmmount\": 5, \"Coat\": \"118:doll:Tr";
    Studio studio("", false);
    studio.WriteSaveFile(damaged);
    studio.Load();
    EXPECT_EQ(studio.probe().loads, std::vector<bool>{false});
    EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "kept as savegame.save.damaged-1"));
    const auto aside = studio.saveFolder() / "savegame.save.damaged-1";
    EXPECT_EQ(ReadFileText(aside).value_or(""), damaged);
    // The damaged file was moved, not copied. With its old name free, the autosave below has
    // nothing of the player's to write over.
    EXPECT_FALSE(std::filesystem::exists(studio.saveFile()));

    studio.StepSeconds(6);  // the autosave writes a new game next to the kept file
    EXPECT_TRUE(ParseSaveFile(studio.ReadSaveFile(), nullptr));
    EXPECT_EQ(ReadFileText(aside).value_or(""), damaged);
}

TEST(SaveGame, ADamagedSaveFallsBackToAGoodBackup) {
    Save backup;
    backup.coinAmmount = 12;
    Studio studio("", false);
    // This is valid JSON, but the coins are text. A member of the wrong type makes the whole file
    // count as damaged, unlike a bad entry inside a list, which costs only itself.
    studio.WriteSaveFile(R"({"coinAmmount": "lots"})");
    WriteFileAtomic(studio.tempFile(), SaveToText(backup));
    studio.Load();
    EXPECT_EQ(studio.wallet().coins, 12);
    EXPECT_TRUE(std::filesystem::exists(studio.saveFolder() / "savegame.save.damaged-1"));
    // The backup has been used up: its content is loaded and its temporary name is free again.
    EXPECT_FALSE(std::filesystem::exists(studio.tempFile()));
}

TEST(SaveGame, ADamagedBackupIsKeptAsideAndTheSaveLoaded) {
    Save save;
    save.coinAmmount = 8;
    Studio studio("", false);
    studio.WriteSaveFile(SaveToText(save));
    // The reverse case: the save is good and the backup is cut off. The backup is set aside under
    // its own name and must not stop the save from loading.
    WriteFileAtomic(studio.tempFile(), "{\"coinAm");
    studio.Load();
    EXPECT_EQ(studio.wallet().coins, 8);
    EXPECT_TRUE(std::filesystem::exists(studio.saveFolder() / "temp.save.damaged-1"));
}

}  // namespace
}  // namespace tw
