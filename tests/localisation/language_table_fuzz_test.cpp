// A short fuzz run on every test run: the language tables, seeds and their mutations.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/files.h"
#include "support/fuzz_corpus.h"
#include "support/fuzz_targets.h"

namespace tw {
namespace {

TEST(LanguageTableFuzz, SeedsAndMutationsNeverCrash) {
    const std::filesystem::path root(TWINKLE_SOURCE_DIR);
    auto seeds = fuzz::CorpusInputs(root / "tests/localisation/fuzz/corpus");
    // The shipped tables: one in Latin letters, one in another script.
    for (const char* language : {"english.json", "japanese.json"}) {
        auto table = ReadFileText(root / "data/localisation" / language);
        ASSERT_TRUE(table) << language;
        seeds.push_back(std::move(*table));
    }
    ASSERT_GE(seeds.size(), 9u);
    EXPECT_GT(fuzz::FeedSeedsAndMutations(fuzz::LanguageTable, seeds, 300, 20261225), 2000);
}

TEST(LanguageTableFuzz, DeepNestingIsRefusedWithoutCrashing) {
    EXPECT_GE(fuzz::FeedDeepNesting(fuzz::LanguageTable, "play_TEXT"), 4);
}

}  // namespace
}  // namespace tw
