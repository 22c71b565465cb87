// List texts: the catalogue's lists as the save file stores them.
#include <gtest/gtest.h>

#include "catalogue/list_text.h"
#include "catalogue/save_script.h"

namespace tw {
namespace {

// The writers join id, category and flag with colons; a background has no category, so its record
// is just id and flag. List order is kept, no comma follows the last record, and the flag is
// spelled with a capital because the reader tests below match "True" by case.
TEST(ListText, WritesRecordsJoinedWithCommas) {
    const OutfitList coats = {{118, "doll", false}, {116, "doll", true}, {4, "doll", false}};
    EXPECT_EQ(SaveScript::CheckIfListIsNull(&coats), "118:doll:False,116:doll:True,4:doll:False");
    const DragList props = {{12, "Food", true}, {-3, "Furniture", false}};
    EXPECT_EQ(SaveScript::CheckIfDragListIsNull(&props), "12:Food:True,-3:Furniture:False");
    const BackgroundList backgrounds = {{9, false}, {13, true}};
    EXPECT_EQ(SaveScript::CheckIfBackgroundListIsNull(&backgrounds), "9:False,13:True");
}

// A null pointer and a list without records give the same text, so a reader of the save cannot
// tell the two apart.
TEST(ListText, MissingOrEmptyListsAreTheEmptyText) {
    const OutfitList none;
    EXPECT_EQ(SaveScript::CheckIfListIsNull(nullptr), "");
    EXPECT_EQ(SaveScript::CheckIfListIsNull(&none), "");
    EXPECT_EQ(SaveScript::CheckIfDragListIsNull(nullptr), "");
    EXPECT_EQ(SaveScript::CheckIfBackgroundListIsNull(nullptr), "");
}

// The clothing reader returns a plain list, while the other two return an optional that stays
// empty here. Callers must check that optional before using it.
TEST(ListText, EmptyTextIsAnEmptyClothingListButNoPropOrBackgroundList) {
    EXPECT_TRUE(SaveScript::ConvertToOutfitInfo("").empty());
    EXPECT_FALSE(SaveScript::ConvertToDragData("").has_value());
    EXPECT_FALSE(SaveScript::ConvertToBackgroundData("").has_value());
}

TEST(ListText, ReadsClothingRecordsByTheRules) {
    struct Case {
        const char* text;
        std::vector<std::tuple<int, std::string, bool>> records;
    };
    // A missing or empty part falls back to 0, an empty category or a locked flag. An empty record
    // still counts: the text with two commas in a row gives three records, the middle one being 0,
    // "", false.
    const Case cases[] = {
        {"118:doll:False,116:doll:True", {{118, "doll", false}, {116, "doll", true}}},
        {" 7 : p e t : True ", {{7, "pet", true}}},    // spaces removed from every part
        {"5:doll:NotTrueAtAll", {{5, "doll", true}}},  // the flag part contains "True"
        {"5:doll:true", {{5, "doll", false}}},         // case-sensitive
        {"5:doll", {{5, "doll", false}}},              // flag missing
        {"5", {{5, "", false}}},                       // category missing
        {":doll:True", {{0, "doll", true}}},           // empty number
        {"1:doll:False,,2:doll:True", {{1, "doll", false}, {0, "", false}, {2, "doll", true}}},
        {"3:doll:False:True", {{3, "doll", false}}},  // the third part is the flag
        {"-4:doll:True", {{-4, "doll", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const OutfitList list = SaveScript::ConvertToOutfitInfo(c.text);
        // This must stop the test on a mismatch, because the loop below uses the positions of the
        // read list to index the expected records.
        ASSERT_EQ(list.size(), c.records.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].id, std::get<0>(c.records[i]));
            EXPECT_EQ(list[i].type, std::get<1>(c.records[i]));
            EXPECT_EQ(list[i].unlocked, std::get<2>(c.records[i]));
        }
    }
}

// With no category in the record, the flag is part two, not part three as for clothing. The bare
// "20" keeps its number and reads as locked.
TEST(ListText, ReadsBackgroundFlagFromTheSecondPart) {
    const auto list = SaveScript::ConvertToBackgroundData("9:True,13:False,20");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_TRUE((*list)[0].unlocked);
    EXPECT_FALSE((*list)[1].unlocked);
    EXPECT_EQ((*list)[2].id, 20);
    EXPECT_FALSE((*list)[2].unlocked);
}

TEST(ListText, RoundTripsWhatTheGameWrites) {
    // Prop 70 is listed twice with different flags. Comparing the written texts shows that both
    // records survive in order and are not merged.
    const DragList props = {{12, "Food", true}, {70, "SmallFurniture", false}, {70, "SmallFurniture", true}};
    const auto read = SaveScript::ConvertToDragData(SaveScript::CheckIfDragListIsNull(&props));
    ASSERT_TRUE(read);
    EXPECT_EQ(SaveScript::CheckIfDragListIsNull(&*read), SaveScript::CheckIfDragListIsNull(&props));
}

TEST(ListText, NumbersThatAreNotIntegersAreReported) {
    const char* bad[] = {"x:doll:True", "1.5:doll:False", "99999999999:doll:False", "12a:doll:True", "-:doll:False"};
    for (const char* text : bad) {
        // The flag starts at the opposite of the expected result, here and below, so a reader that
        // never sets it fails the test.
        bool wellFormed = true;
        const OutfitList list = ReadOutfitListText(text, &wellFormed);
        EXPECT_FALSE(wellFormed) << text;
        // An unreadable number does not drop the record: it stays in the list with id 0, and only
        // the flag tells it from a real 0.
        ASSERT_EQ(list.size(), 1u) << text;
        EXPECT_EQ(list[0].id, 0) << text;
    }
    bool wellFormed = false;
    // A leading plus sign is accepted, and -2147483648 is the lowest 32-bit integer, so it is
    // still in range.
    ReadBackgroundListText("+9:True,-2147483648:False", &wellFormed);
    EXPECT_TRUE(wellFormed);
}

}  // namespace
}  // namespace tw
