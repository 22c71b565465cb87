// A short fuzz run on every test run: seeds and their mutations through the save target and
// the list texts' target.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/save_record.h"
#include "support/fuzz_corpus.h"

namespace tw {
namespace {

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
    for (std::string extra :
         {SaveToText(save), std::string("{}"), std::string("["), std::string("\xff\xfe{\"Coat\":\"\xc3\x28\"}")})
        seeds.push_back(extra);
    return seeds;
}

TEST(SaveReaderFuzz, SeedsAndMutationsNeverCrash) {
    const auto seeds = Seeds();
    ASSERT_GE(seeds.size(), 14u);
    EXPECT_GT(fuzz::FeedSeedsAndMutations(fuzz::SaveFile, seeds, 400, 424242), 5000);
}

TEST(SaveListsFuzz, SeedsAndMutationsNeverCrash) {
    EXPECT_GT(fuzz::FeedSeedsAndMutations(fuzz::SaveLists, Seeds(), 400, 424242), 5000);
}

}  // namespace
}  // namespace tw
