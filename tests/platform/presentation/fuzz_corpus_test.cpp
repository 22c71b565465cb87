// A short fuzz run on every test run: each target's corpus and seeded mutations of it.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/fuzz_corpus.h"

namespace tw::fuzz {
namespace {

TEST(ScriptLineFuzz, CorpusAndMutationsNeverCrash) {
    const auto seeds =
        CorpusInputs(std::filesystem::path(TWINKLE_SOURCE_DIR) / "tests/platform/presentation/fuzz/corpus");
    ASSERT_GE(seeds.size(), 10u);
    FeedSeedsAndMutations(ScriptLine, seeds, 300, 20261223);
}

}  // namespace
}  // namespace tw::fuzz
