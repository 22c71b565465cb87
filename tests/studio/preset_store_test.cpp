// Saving characters: numbering, the records and outfit strings, the list of cards, putting a
// saved look back on, overwriting and deleting, and what the files survive.
#include "dressup/html_color.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "studio/preset_card.h"
#include "support/saved_studio.h"

namespace tw::test {
namespace {

// The tests dress a body, save it through the preset list and then check what that left behind:
// the records in the save file, the counters in the preferences, the cards in the list and the
// pieces worn. Ids takes the numbers out in file order, so one comparison covers both which
// records exist and how they are ordered; it needs a whole-number presetId in each record. Dress
// changes the worn look between saves, which is what makes two records differ. It works on the
// dressing screen, so an open preset list is closed before it and opened again for the next save.
std::vector<int> Ids(const Json& presets) {
    std::vector<int> ids;
    for (const Json& record : presets) ids.push_back(record["presetId"].get<int>());
    return ids;
}

// Goes through the category's own list, waiting for the list before the tap. The two frames
// afterwards let the piece settle before a caller saves or compares.
void Dress(SavedStudio& studio, const std::string& category, int id) {
    studio.OpenCategory(category);
    studio.WaitForList();
    studio.TapIcon(id);
    studio.Frames(2);
}

// Three saves use 1 to 3, all three are deleted, and the next save still gets 4. With the file
// empty, only the stored counter can know that.
TEST(PresetStore, NumbersStartAtOneAndAreNeverGivenAgain) {
    SavedStudio studio;
    studio.OpenPresetList();
    studio.SaveCharacter();
    EXPECT_EQ(Ids(studio.Presets()), std::vector<int>({1}));
    // The default of -1 is never a real number, so a missing key cannot pass for a stored one.
    EXPECT_EQ(studio.app().prefs().GetInt("presetRecentNumberDoll", -1), 1);

    studio.SaveCharacter();
    studio.SaveCharacter();
    for (int id : {1, 2, 3}) studio.presets().DeletePreset(id);
    studio.Frames(1);
    EXPECT_TRUE(studio.Presets().empty());
    studio.SaveCharacter();
    EXPECT_EQ(Ids(studio.Presets()), std::vector<int>({4}));

    // Pets count on their own.
    studio.ClosePresetList();
    studio.SwitchToPet();
    studio.OpenPresetList();
    studio.SaveCharacter();
    EXPECT_EQ(Ids(studio.Presets(true)), std::vector<int>({1}));
    EXPECT_EQ(studio.app().prefs().GetInt("presetRecentNumberPet", -1), 1);
    // The pet's save left the doll counter at 4: each kind of body has its own key.
    EXPECT_EQ(studio.app().prefs().GetInt("presetRecentNumberDoll", -1), 4);
}

// With the counter gone the file still holds 1 and 2, so the next number is taken from there: 3,
// not 1. The same save stores the counter again.
TEST(PresetStore, ALostCounterDoesNotGiveANumberThatIsInTheFile) {
    SavedStudio studio;
    studio.OpenPresetList();
    studio.SaveCharacter();
    studio.SaveCharacter();
    studio.app().prefs().DeleteKey("presetRecentNumberDoll");
    studio.SaveCharacter();
    EXPECT_EQ(Ids(studio.Presets()), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(studio.app().prefs().GetInt("presetRecentNumberDoll", -1), 3);
}

TEST(PresetStore, RecordsNameTheirMembersInOrder) {
    SavedStudio studio;
    studio.SwitchToPet();
    studio.OpenPresetList();
    studio.SaveCharacter();
    const Json record = studio.Presets(true).at(0);
    std::vector<std::string> members;
    for (auto it = record.begin(); it != record.end(); ++it) members.push_back(it.key());
    // presetId stands before names that would sort ahead of it, so this comparison relies on Json
    // keeping members in written order instead of sorting them.
    const std::vector<std::string> expected = {
        "presetId",     "BabyBackHair", "BabyBlush",      "BabyBody",    "BabyCoat",      "BabyEyes",
        "BabyEyebrows", "BabyFaceProp", "BabyFullOutfit", "BabyGlasses", "BabyHair",      "BabyHead",
        "BabyMouth",    "BabyNeck",     "BabyOutfit",     "BabyPants",   "BabyPropHair",  "BabyShirt",
        "BabyShoes",    "BabySocks",    "BabyTail",       "hairColor",   "backHairColor", "browColor"};
    EXPECT_EQ(members, expected);
    EXPECT_EQ(record["BabyShoes"], 27);
    // A stored colour is red, green, blue and alpha with two hex digits each and no leading mark,
    // as in 9D86F0FF.
    EXPECT_EQ(record["hairColor"].get<std::string>().size(), 8u);
}

TEST(PresetStore, TheOutfitStringHasTwentyThreeValuesWithTheEyebrowsTwentySecond) {
    SavedStudio studio;
    Dress(studio, "Eyebrows", 3);
    studio.OpenPresetList();
    studio.SaveCharacter();
    const std::string outfit = studio.presets().ReturnOutfits(1, false);
    std::vector<std::string> values;
    std::string::size_type start = 0;
    // Splits at each '@' and keeps empty values. At the last value find gives npos, and substr
    // cuts the overlong count down to the rest of the text, so the value is stored before the loop
    // ends. 22 separators give 23 values.
    for (;;) {
        const auto at = outfit.find('@', start);
        values.push_back(outfit.substr(start, at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    ASSERT_EQ(values.size(), 23u) << outfit;
    EXPECT_EQ(values[21], "3");
    EXPECT_EQ(values[8], "49");  // Hair
    // The last value is the brow colour, spelled exactly as in the record.
    EXPECT_EQ(values[22], studio.Presets()[0]["browColor"]);
    // No record has the number 7, and the answer is an empty string.
    EXPECT_EQ(studio.presets().ReturnOutfits(7, false), "");
}

// The two saves wear different hair, 49 and then 2, so the pictures on the cards prove the order
// as well as the numbers do.
TEST(PresetStore, TheListShowsOneDrawnCardPerRecordAfterTheSaveTile) {
    SavedStudio studio;
    studio.OpenPresetList();
    EXPECT_TRUE(studio.Cards().empty());
    EXPECT_TRUE(studio.Object(std::string(kPresetList) + "/Button").activeInHierarchy());
    studio.SaveCharacter();
    studio.ClosePresetList();
    Dress(studio, "Hair", 2);
    studio.OpenPresetList();
    studio.SaveCharacter();
    const auto cards = studio.Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(studio.Object(kPresetList).child(0)->name(), "Button");
    EXPECT_EQ(cards[0]->GetComponent<PresetCard>()->presetId, 1);
    EXPECT_EQ(cards[1]->GetComponent<PresetCard>()->presetId, 2);
    studio.Seconds(0.5);
    // The second child of a card is its miniature, drawn from the record.
    SceneObject* hair = cards[1]->child(1)->Find("Hair");
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(cards[1]->child(1)->name(), "BodyControllerDoll(Clone)");
    EXPECT_EQ(hair->GetComponent<Image>()->sprite->name, "2");
    // The body wears hair 2 by now, yet the first card still shows 49: a miniature follows its own
    // record.
    EXPECT_EQ(cards[0]->child(1)->Find("Hair")->GetComponent<Image>()->sprite->name, "49");
}

TEST(PresetStore, ACardPutsItsLookBackOnWithTheHairTintsAMomentLater) {
    SavedStudio studio;
    Dress(studio, "Hair", 2);
    studio.setOutfit().Slot("Hair", false)->color = *ParseHtmlColor("#9D86F0");
    studio.OpenPresetList();
    studio.SaveCharacter();
    studio.ClosePresetList();
    // Pieces and tints are changed after the save, so values that match later must have come from
    // the record.
    Dress(studio, "Hair", 0);
    Dress(studio, "Shirt", 0);
    studio.setOutfit().Slot("Hair", false)->color = Color::White();
    studio.setOutfit().Slot("Eyebrows", false)->color = Color::White();

    studio.OpenPresetList();
    studio.TapOn(*studio.Cards().at(0));
    studio.Frames(1);
    EXPECT_EQ(studio.SlotSprite("Shirt"), "53");
    EXPECT_EQ(studio.SlotSprite("Hair"), "2");
    EXPECT_EQ(ColorToStoredText(studio.setOutfit().Slot("Eyebrows", false)->color), studio.Presets()[0]["browColor"]);
    // One frame after the tap the hair still has the white set above, although the pieces and the
    // brow colour are already back. Its saved tint arrives within the next 0.2 seconds.
    EXPECT_EQ(ColorToStoredText(studio.setOutfit().Slot("Hair", false)->color), "FFFFFFFF");
    studio.Seconds(0.2);
    EXPECT_EQ(ColorToStoredText(studio.setOutfit().Slot("Hair", false)->color), "9D86F0FF");
}

// The icons of an open hair or brow list show the colour the piece would be worn in, also
// when a saved look brings its own colour back.
TEST(PresetStore, ALookPutBackOnTintsTheOpenListsIcons) {
    constexpr const char* kSwatches = "Canvas/UI/ColorsWindows/ColorWindow/Swatches/";
    for (const char* category : {"Hair", "Eyebrows"}) {
        SCOPED_TRACE(category);
        SavedStudio studio;
        studio.OpenCategory(category);
        studio.WaitForList();
        // This colour goes into the record. The second swatch then replaces it, so the card has
        // something to bring back.
        studio.TapOn(std::string(kSwatches) + "Swatch9D86F0");
        studio.Seconds(0.2);
        studio.OpenPresetList();
        studio.SaveCharacter();
        studio.ClosePresetList();
        studio.Seconds(1);  // the swatches grow back
        studio.TapOn(std::string(kSwatches) + "Swatch3B2A2A");
        studio.Seconds(0.2);
        // Proves the tint really moved away from the saved one; otherwise the checks below could
        // pass without the card doing anything.
        ASSERT_EQ(ColorToStoredText(studio.setOutfit().Slot(category, false)->color), "3B2A2AFF");

        studio.OpenPresetList();
        studio.TapCard(0);
        studio.ClosePresetList();
        studio.WaitForList();
        ASSERT_FALSE(studio.Icons().empty());
        EXPECT_EQ(ColorToStoredText(studio.setOutfit().Slot(category, false)->color), "9D86F0FF");
        for (OutfitButton* icon : studio.Icons()) {
            if (icon->id == 0) continue;
            EXPECT_EQ(ColorToStoredText(SetOutfit::IconPicture(icon->object())->color), "9D86F0FF") << icon->id;
        }
    }
}

// Update rewrites the first record in place: its hair becomes 2, the second keeps 49, and there
// are still two cards.
TEST(PresetStore, UpdateOverwritesAndDeleteRemovesThroughTheCardButtons) {
    SavedStudio studio;
    studio.OpenPresetList();
    studio.SaveCharacter();
    studio.SaveCharacter();
    studio.ClosePresetList();
    Dress(studio, "Hair", 2);
    studio.OpenPresetList();
    studio.TapOn(*studio.Cards().at(0)->Find("Update"));
    studio.Frames(2);
    EXPECT_EQ(studio.Presets()[0]["Hair"], 2);
    EXPECT_EQ(studio.Presets()[1]["Hair"], 49);
    EXPECT_EQ(studio.Cards().size(), 2u);
    studio.TapOn(*studio.Cards().at(0)->Find("Delete"));
    // Delete acts after a confirmation, while Update above took effect from its button alone.
    studio.ConfirmDelete();
    studio.Frames(2);
    EXPECT_EQ(Ids(studio.Presets()), std::vector<int>({2}));
    EXPECT_EQ(studio.Cards().size(), 1u);
    // A lower bound, since other taps in this test may click too.
    EXPECT_GE(studio.Plays("Click"), 2);
}

TEST(PresetStore, SavesSurviveARestart) {
    SavedStudio studio;
    studio.OpenPresetList();
    studio.SaveCharacter();
    studio.ClosePresetList();
    studio.SwitchToPet();
    studio.OpenPresetList();
    studio.SaveCharacter();

    // Doll and pet were both saved as number 1. After the restart both are found, each in its own
    // list of records.
    studio.Restart();
    SavedStudio& again = studio;
    again.OpenPresetList();
    EXPECT_EQ(again.Cards().size(), 1u);
    EXPECT_EQ(Ids(again.Presets()), std::vector<int>({1}));
    EXPECT_EQ(Ids(again.Presets(true)), std::vector<int>({1}));
}

// A damaged file is kept for the player and the store goes on with a fresh one.
TEST(PresetStore, ADamagedFileIsKeptAsideAndSavingGoesOn) {
    // Two kinds of damage: text cut off midway, which does not parse, and text that parses but has
    // a number where the list of records belongs.
    for (const std::string& damage :
         {std::string("{\"presets\": [ {\"presetId\": 1,"), std::string("{\"presets\": 5}")}) {
        SavedStudio studio;
        WriteFileAtomic(studio.SaveFolder() / "dollSP.save", damage);
        studio.OpenPresetList();
        EXPECT_TRUE(studio.Cards().empty());
        // The copy must hold the damaged text unchanged. A missing copy reads as empty and fails
        // here too.
        EXPECT_EQ(ReadFileText(studio.SaveFolder() / "dollSP.save.damaged-1").value_or(""), damage);
        studio.SaveCharacter();
        EXPECT_EQ(Ids(studio.Presets()), std::vector<int>({1}));
        EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "dollSP.save is damaged"));
    }
}

// A record whose values are not what a save writes still lists; its card reads them as none.
TEST(PresetStore, StrangeRecordsNeitherCrashNorStopTheList) {
    SavedStudio studio;
    // A record with text for its number and a hair value far beyond an int, a bare 7 that is no
    // record at all, and a record with number 3 but text for its hair and a number for its colour.
    WriteFileAtomic(
        studio.SaveFolder() / "dollSP.save",
        R"({"presets": [ {"presetId": "x", "Hair": 1e40}, 7, {"presetId": 3, "Hair": "2", "hairColor": 5} ]})");
    studio.OpenPresetList();
    // Three entries but two cards: the bare 7 gets none.
    EXPECT_EQ(studio.Cards().size(), 2u);
    EXPECT_EQ(studio.presets().ReturnOutfits(3, false).size() > 0, true);
    studio.SaveCharacter();
    // The highest number that reads is 3, so the new record gets 4.
    EXPECT_EQ(studio.Presets().back()["presetId"], 4);
}

}  // namespace
}  // namespace tw::test
