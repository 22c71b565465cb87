// The save record's JSON form: 76 members in a fixed order; types checked on reading.
#include <gtest/gtest.h>

#include "catalogue/save_file_reader.h"
#include "catalogue/save_record.h"
#include "platform/storage/files.h"

namespace tw {
namespace {

// Collects the keys in the document's own iteration order and does not sort them. A comparison
// with a list of names therefore checks the order as well as the set.
std::vector<std::string> MemberNames(const Json& document) {
    std::vector<std::string> names;
    for (auto it = document.begin(); it != document.end(); ++it) names.push_back(it.key());
    return names;
}

// Starts from a default save, so it also shows that members holding zero, false or an empty text
// are still written. Adding, dropping, renaming or moving a member of the record has to be matched
// in this list.
TEST(SaveRecord, WritesTheSeventySixMembersInOrder) {
    // These spellings are the keys in players' files, odd ones such as "coinAmmount" included. The
    // reader ignores unknown names and gives missing ones their default, so a corrected spelling
    // would make an old save's coins read as 0 with no error. The order runs: general values, 20
    // doll categories, the same 20 with the prefix "Baby", props and backgrounds, 7 counters, 9
    // done flags and 9 claim flags.
    const std::vector<std::string> expected = {"coinAmmount",
                                               "rollsAmmount",
                                               "rollsADAmmount",
                                               "executeOnce",
                                               "saveId",
                                               "BackHair",
                                               "Blush",
                                               "Body",
                                               "Coat",
                                               "Eyes",
                                               "Eyebrows",
                                               "FaceProp",
                                               "FullOutfit",
                                               "Glasses",
                                               "Hair",
                                               "Head",
                                               "Mouth",
                                               "Neck",
                                               "Outfit",
                                               "Pants",
                                               "PropHair",
                                               "Shirt",
                                               "Shoes",
                                               "Socks",
                                               "Tail",
                                               "BabyBackHair",
                                               "BabyBlush",
                                               "BabyBody",
                                               "BabyCoat",
                                               "BabyEyes",
                                               "BabyEyebrows",
                                               "BabyFaceProp",
                                               "BabyFullOutfit",
                                               "BabyGlasses",
                                               "BabyHair",
                                               "BabyHead",
                                               "BabyMouth",
                                               "BabyNeck",
                                               "BabyOutfit",
                                               "BabyPants",
                                               "BabyPropHair",
                                               "BabyShirt",
                                               "BabyShoes",
                                               "BabySocks",
                                               "BabyTail",
                                               "Food",
                                               "Furniture",
                                               "SmallFurniture",
                                               "SpeechBalloon",
                                               "DraggableShape",
                                               "backgroundDatas",
                                               "ammountOfCharactersSaved",
                                               "ammountOfPetsSaved",
                                               "ammountOfScenesSaved",
                                               "ammountOfScreenshotsTaken",
                                               "ammountOfOutfitAdsUnlocked",
                                               "ammountOfOutfitBought",
                                               "ammountOfWheelSpins",
                                               "Save3Characters_Task_Done",
                                               "Save5Characters_Task_Done",
                                               "Save2Pets_Task_Done",
                                               "Save3Scenes_Task_Done",
                                               "UnlockOutfitAd_Task_Done",
                                               "Buy1Outfit_Task_Done",
                                               "Buy2Outfit_Task_Done",
                                               "Take3Screenshots_Task_Done",
                                               "SpinTheWheel_Task_Done",
                                               "Save3Characters_Task_Claim",
                                               "Save5Characters_Task_Claim",
                                               "Save2Pets_Task_Claim",
                                               "Save3Scenes_Task_Claim",
                                               "UnlockOutfitAd_Task_Claim",
                                               "Buy1Outfit_Task_Claim",
                                               "Buy2Outfit_Task_Claim",
                                               "Take3Screenshots_Task_Claim",
                                               "SpinTheWheel_Task_Claim"};
    // Checks the list above before it is used, so a slip made while editing it shows up as a wrong
    // count and not as a long mismatch.
    ASSERT_EQ(expected.size(), 76u);
    EXPECT_EQ(MemberNames(SaveToJson(Save{})), expected);
}

TEST(SaveRecord, TextIsIndentedOneMemberPerLineAndReadsBack) {
    Save save;
    // A negative amount is a valid value and must keep its sign; the wallet can go below zero.
    save.coinAmmount = -12;
    save.executeOnce = true;
    // An entry of a list text is number, character and unlocked flag, joined by colons.
    // Backgrounds belong to no character, so their entries have just the number and the flag.
    save.BabyCoat = "95:pet:True";
    save.backgroundDatas = "2:False";
    save.ammountOfOutfitBought = 2;
    save.Buy2Outfit_Task_Done = true;
    const std::string text = SaveToText(save);
    // The leading line break and four spaces pin the indent, and the comma with its line break
    // shows that the next member starts a new line.
    EXPECT_NE(text.find("\n    \"coinAmmount\": -12,\n"), std::string::npos) << text;
    // 76 members and two braces make 78 lines, with 77 breaks between them. A line break after the
    // closing brace would make it 78 and fail here.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 77);  // braces on their own lines
    std::string problem;
    const auto read = SaveFromText(text, &problem);
    ASSERT_TRUE(read) << problem;
    // Comparing the two texts covers every member the writer puts out, including those left at
    // their defaults, without naming them one by one.
    EXPECT_EQ(SaveToText(*read), text);
}

// Every member set, written by an earlier build: reading and writing it again gives the
// same bytes, so the member order and the number forms of stored saves stay as they are.
TEST(SaveRecord, AStoredSaveIsWrittenBackByteForByte) {
    // The path is built from the source directory macro, so the fixture is not looked up relative
    // to the directory the test runs in.
    const auto stored =
        ReadFileText(std::filesystem::path(TWINKLE_SOURCE_DIR) / "tests/catalogue/fixtures/savegame.save");
    ASSERT_TRUE(stored);
    std::string problem;
    const auto read = SaveFromText(*stored, &problem);
    ASSERT_TRUE(read) << problem;
    // Spot checks that the byte comparison cannot replace: if reading and writing mixed up the
    // same two members, the text would still come back unchanged, but these values would be in the
    // wrong fields.
    EXPECT_EQ(read->coinAmmount, 1234);
    EXPECT_EQ(read->BabyCoat, "95:pet:True,96:pet:False");
    EXPECT_EQ(read->ammountOfWheelSpins, 7);
    EXPECT_TRUE(read->Take3Screenshots_Task_Claim);
    EXPECT_EQ(SaveToText(*read), *stored);
}

// This tolerance lets saves with fewer or more members than the current record still load. Only a
// known member with a wrong type is an error.
TEST(SaveRecord, MissingMembersReadAsDefaultsAndUnknownOnesAreIgnored) {
    std::string problem;
    // The unknown member holds an array, a kind of value the record does not use, to show that its
    // content is skipped and not type checked.
    const auto read = SaveFromText(R"({"coinAmmount": 7, "somethingNew": [1, 2], "Coat": "4:doll:True"})", &problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->coinAmmount, 7);
    EXPECT_EQ(read->rollsAmmount, 0);
    EXPECT_FALSE(read->executeOnce);
    EXPECT_EQ(read->Coat, "4:doll:True");
    EXPECT_EQ(read->Hair, "");
}

// Each text must give both no save and a reason. A default save in place of a failure would look
// to the caller like a player who has nothing yet.
TEST(SaveRecord, RejectsFilesThatAreNotSaves) {
    // The cases go from the outside in: text that is no JSON object, then members of the wrong
    // type or range, then well-typed list texts whose entries have a bad number. 4294967296 is 2
    // to the power 32; cut down to 32 bits it would become 0, so the range has to be checked
    // before narrowing.
    const char* damaged[] = {
        "",
        "{\"coinAmmount\": 5,",  // cut short
        "[1, 2, 3]",             // not an object
        "null",
        R"({"coinAmmount": "5"})",         // text where a number belongs
        R"({"coinAmmount": 5.5})",         // not an integer
        R"({"coinAmmount": 4294967296})",  // beyond 32 bits
        R"({"executeOnce": 1})",           // number where a flag belongs
        R"({"Coat": 4})",                  // number where a list text belongs
        R"({"Coat": "x:doll:True"})",      // a list number that is not an integer
        R"({"backgroundDatas": "2.5:True"})",
    };
    for (const char* text : damaged) {
        // Declared inside the loop so that a reason left by one case cannot satisfy the check of
        // the next.
        std::string problem;
        EXPECT_FALSE(ParseSaveFile(text, &problem)) << text;
        EXPECT_FALSE(problem.empty()) << text;
    }
}

}  // namespace
}  // namespace tw
