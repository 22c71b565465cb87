// A short fuzz run on every test run: each target's corpus and seeded mutations of it.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/fuzz_corpus.h"

namespace tw::fuzz {
namespace {

TEST(PreferencesFuzz, CorpusAndMutationsNeverCrash) {
    const auto seeds = CorpusInputs(std::filesystem::path(TWINKLE_SOURCE_DIR) / "tests/platform/storage/fuzz/corpus");
    ASSERT_GE(seeds.size(), 4u);
    FeedSeedsAndMutations(Preferences, seeds, 300, 20261223);
}

TEST(PreferencesFuzz, DeepNestingIsRefusedWithoutCrashing) { EXPECT_GE(FeedDeepNesting(Preferences, "k"), 4); }

}  // namespace
}  // namespace tw::fuzz
