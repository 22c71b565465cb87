// A short fuzz run on every test run: the studio's texts, seeds and their mutations.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/fuzz_corpus.h"
#include "support/fuzz_targets.h"

namespace tw {
namespace {

TEST(StudioTextsFuzz, SeedsAndMutationsNeverCrash) {
    const auto seeds = fuzz::CorpusInputs(std::filesystem::path(TWINKLE_SOURCE_DIR) / "tests/studio/fuzz/corpus");
    ASSERT_GE(seeds.size(), 3u);
    EXPECT_GT(fuzz::FeedSeedsAndMutations(fuzz::StudioTexts, seeds, 1500, 777), 4000);
}

}  // namespace
}  // namespace tw
