// A short fuzz run on every test run: the baby's file, seeds and their mutations.
#include <gtest/gtest.h>

#include <filesystem>

#include "gamefiles/baby_save.h"
#include "support/fuzz_corpus.h"
#include "support/fuzz_targets.h"

namespace tw {
namespace {

TEST(BabySaveFuzz, SeedsAndMutationsNeverCrash) {
    auto seeds = fuzz::CorpusInputs(std::filesystem::path(TWINKLE_SOURCE_DIR) / "tests/catalogue/fuzz/baby_corpus");
    BabySave baby;
    baby.tamagoName = "Pip";
    baby.shy = true;
    baby.clothes["Hat"] = 3;
    baby.pantry["PaoAmmount"] = 2;
    baby.isJobTime = true;
    baby.wichJob = "singer";
    baby.jobTime = 3;
    seeds.push_back(BabySaveToText(baby));
    seeds.push_back(BabySaveToText(BabySave{}));
    ASSERT_GE(seeds.size(), 3u);
    EXPECT_GT(fuzz::FeedSeedsAndMutations(fuzz::BabySaveFile, seeds, 1500, 4242), 4000);
}

TEST(BabySaveFuzz, DeepNestingIsRefusedWithoutCrashing) {
    EXPECT_GE(fuzz::FeedDeepNesting(fuzz::BabySaveFile, "clothes"), 4);
}

}  // namespace
}  // namespace tw
