// A short fuzz run on every test run: seeds and their mutations through the save target and
// the list texts' target.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/save_record.h"
#include "support/fuzz_corpus.h"

namespace tw {
namespace {

// Seeds for the save reader: a filled save written as text, both corpus folders, and small broken
// or empty texts. The list files go in whole, their leading reader byte included, so here they
// serve as input that is not a save.
std::vector<std::string> Seeds() {
    Save save;
    save.coinAmmount = 120;
    save.Coat = "118:doll:False,116:doll:True";
    save.BabyShirt = "3:pet:False,3:pet:True";
    save.Food = "1:Food:True";
    save.backgroundDatas = "2:False,13:True";
    save.ammountOfWheelSpins = 1;
    const std::filesystem::path folder = std::filesystem::path(TWINKLE_SOURCE_DIR) / "tests/catalogue/fuzz";
    std::vector<std::string> seeds = fuzz::CorpusInputs(folder / "corpus");
    for (std::string& list : fuzz::CorpusInputs(folder / "list_corpus")) seeds.push_back(std::move(list));
    // An empty object, an unclosed array, and bytes that are not UTF-8: 0xff and 0xfe never occur
    // in it, and 0xc3 needs a continuation byte, which 0x28 is not.
    for (std::string extra :
         {SaveToText(save), std::string("{}"), std::string("["), std::string("\xff\xfe{\"Coat\":\"\xc3\x28\"}")})
        seeds.push_back(extra);
    return seeds;
}

TEST(SaveReaderFuzz, SeedsAndMutationsNeverCrash) {
    const auto seeds = Seeds();
    // Four seeds are built above and the list test asks for nine list files, so 14 leaves room for
    // one save file at least.
    ASSERT_GE(seeds.size(), 14u);
    EXPECT_GT(fuzz::FeedSeedsAndMutations(fuzz::SaveFile, seeds, 400, 424242), 5000);
}

// Each list seed starts with the byte that picks its reader.
TEST(SaveListsFuzz, SeedsAndMutationsNeverCrash) {
    const std::filesystem::path folder = std::filesystem::path(TWINKLE_SOURCE_DIR) / "tests/catalogue/fuzz";
    std::vector<std::string> seeds = fuzz::CorpusInputs(folder / "list_corpus");
    ASSERT_GE(seeds.size(), 9u);
    // Every text goes to all three readers, the wrong kinds too, which adds 4 x 3 = 12 seeds. The
    // empty text leaves just the picking byte, so that reader gets an empty list.
    for (const char* list : {"118:doll:False,116:doll:True", "1:Food:True", "2:False,13:True", ""})
        for (char reader : {'\0', '\1', '\2'}) seeds.push_back(reader + std::string(list));
    EXPECT_GT(fuzz::FeedSeedsAndMutations(fuzz::SaveLists, seeds, 300, 424242), 5000);
}

TEST(SaveReaderFuzz, DeepNestingIsRefusedWithoutCrashing) {
    EXPECT_GE(fuzz::FeedDeepNesting(fuzz::SaveFile, "Coat"), 4);
}

}  // namespace
}  // namespace tw
