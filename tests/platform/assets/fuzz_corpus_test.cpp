// A short fuzz run on every test run: each target's corpus and seeded mutations of it.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/fuzz_corpus.h"

namespace tw::fuzz {
namespace {

const std::filesystem::path kCorpora = std::filesystem::path(TWINKLE_SOURCE_DIR) / "tests/platform/assets/fuzz/corpus";

TEST(PackIndexFuzz, CorpusAndMutationsNeverCrash) {
    const auto seeds = CorpusInputs(kCorpora / "pack_index");
    ASSERT_GE(seeds.size(), 3u);
    FeedSeedsAndMutations(PackIndex, seeds, 300, 20261223);
}

TEST(PngHeaderFuzz, CorpusAndMutationsNeverCrash) {
    const auto seeds = CorpusInputs(kCorpora / "png_header");
    ASSERT_GE(seeds.size(), 4u);
    FeedSeedsAndMutations(PngHeader, seeds, 300, 20261223);
}

TEST(PackIndexFuzz, DeepNestingIsRefusedWithoutCrashing) { EXPECT_GE(FeedDeepNesting(PackIndex, "sprites"), 4); }

}  // namespace
}  // namespace tw::fuzz
