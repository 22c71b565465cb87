// A fresh start of the studio played for six seconds leaves the autosave's file.
#include <gtest/gtest.h>

#include "support/studio_fixture.h"

namespace tw {
namespace {

// Nothing is tapped: the file has to come from the autosave alone, within the six seconds stepped
// here.
TEST(StudioEndToEnd, FreshStartThenSixSecondsLeavesACompleteSaveFile) {
    test::Studio studio;
    studio.StepSeconds(6);
    const auto document = ParseJson(studio.ReadSaveFile());
    ASSERT_TRUE(document);
    std::vector<std::string> names;
    for (auto it = document->begin(); it != document->end(); ++it) names.push_back(it.key());
    std::vector<std::string> expected;
    // The expected names come from the field table itself, so this shows that the file follows the
    // table; the literal spellings are pinned by the save record's own test.
    for (const auto& field : SaveFields()) expected.emplace_back(field.name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ((*document)["coinAmmount"], 0);
    EXPECT_EQ((*document)["rollsAmmount"], 1);
    // Searching backwards from position 0 can only match at the start, so a result of 0 means
    // "begins with". The rest of the list is left open.
    EXPECT_EQ((*document)["Coat"].get<std::string>().rfind("118:doll:False,116:doll:False,4:doll:False", 0), 0u);
    EXPECT_EQ((*document)["BabyCoat"].get<std::string>().rfind("95:pet:False,1:pet:False", 0), 0u);
    EXPECT_EQ((*document)["SmallFurniture"].get<std::string>().rfind("31:SmallFurniture:False,", 0), 0u);
    // Compared whole: on a fresh start these 11 backgrounds are all locked, in this order.
    EXPECT_EQ((*document)["backgroundDatas"],
              "2:False,9:False,21:False,20:False,46:False,48:False,13:False,29:False,39:False,57:False,58:False");
    EXPECT_EQ((*document)["Blush"], "");
    // No temporary file may be left beside the finished save.
    EXPECT_FALSE(std::filesystem::exists(studio.tempFile()));
    EXPECT_TRUE(studio.app().prefs().HasKey("timeBefore"));
}

}  // namespace
}  // namespace tw
