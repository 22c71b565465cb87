// A short fuzz run on every test run: the progress file, seeds and their mutations.
#include <gtest/gtest.h>

#include <filesystem>

#include "gamefiles/progress_archive.h"
#include "support/fuzz_corpus.h"
#include "support/fuzz_targets.h"
#include "support/temp_app.h"

namespace tw {
namespace {

TEST(ProgressArchiveFuzz, SeedsAndMutationsNeverCrash) {
    auto seeds =
        fuzz::CorpusInputs(std::filesystem::path(TWINKLE_SOURCE_DIR) / "tests/catalogue/fuzz/progress_corpus");
    testing::TempFolder folder;
    Paths paths;
    paths.persistentData = folder.path() / "data";
    paths.config = folder.path() / "config";
    std::filesystem::create_directories(paths.persistentData / "SaveGame");
    std::string error;
    seeds.push_back(*PackProgress(paths, "1.0.30", "2027-01-03 10:00:00", error));
    ASSERT_GE(seeds.size(), 3u);
    EXPECT_GT(fuzz::FeedSeedsAndMutations(fuzz::ProgressArchiveFile, seeds, 1500, 4343), 4000);
}

}  // namespace
}  // namespace tw
