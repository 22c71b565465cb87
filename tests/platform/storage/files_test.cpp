/*
 * Writes and reads real files in a temporary folder, checking both the content and the names left
 * in the folder. The write tests run once with the sync flag and once without, and must give the
 * same results either way.
 */
#include "platform/storage/files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder_names.h"
#include "support/temp_app.h"

namespace tw {
namespace {

using Names = std::vector<std::string>;

class AtomicWrite : public ::testing::TestWithParam<bool> {
protected:
    bool Sync() const { return GetParam(); }
    testing::TempFolder folder_;
};

TEST_P(AtomicWrite, ReplacesContentAndLeavesNoTemporaryFile) {
    const auto file = folder_.path() / "prefs.json";
    // A short text after a longer one shows that no old tail survives. The explicit length 8 keeps
    // the bytes after the embedded zero.
    const std::string contents[] = {"first, rather long content", "short", "", std::string("bin\0ary\xFF", 8)};
    for (const auto& content : contents) {
        ASSERT_TRUE(WriteFileAtomic(file, content, Sync()));
        // An empty file must read as an empty string, which is distinct from the nullopt of a
        // failed read.
        EXPECT_EQ(ReadFileText(file), content);
        EXPECT_EQ(testing::FolderNames(folder_.path()), Names{"prefs.json"});
    }
}

TEST_P(AtomicWrite, CreatesMissingFolders) {
    const auto file = folder_.path() / "SaveGame" / "deeper" / "savegame.save";
    ASSERT_TRUE(WriteFileAtomic(file, "{}", Sync()));
    EXPECT_EQ(ReadFileText(file), "{}");
}

TEST_P(AtomicWrite, FailsWithoutLeavingAnythingBehind) {
    std::filesystem::create_directory(folder_.path() / "taken");
    ASSERT_TRUE(WriteFileAtomic(folder_.path() / "plain", "x", Sync()));
    const std::filesystem::path targets[] = {
        folder_.path() / "taken",           // a folder stands where the file should go
        folder_.path() / "plain" / "file",  // the parent is a file
    };
    for (const auto& target : targets) {
        EXPECT_FALSE(WriteFileAtomic(target, "new", Sync())) << target;
        // The names must match exactly, so a leftover temporary file or a newly made folder would
        // fail here.
        EXPECT_EQ(testing::FolderNames(folder_.path()), (Names{"plain", "taken"})) << target;
    }
    // The failed write beneath this file must not have altered it.
    EXPECT_EQ(ReadFileText(folder_.path() / "plain"), "x");
}

INSTANTIATE_TEST_SUITE_P(SyncAndNot, AtomicWrite, ::testing::Bool());

TEST(ReadFileText, GivesNothingForMissingFilesAndFolders) {
    testing::TempFolder folder;
    EXPECT_EQ(ReadFileText(folder.path() / "missing"), std::nullopt);
    // A folder exists but has no text, so it reads like a missing file.
    EXPECT_EQ(ReadFileText(folder.path()), std::nullopt);
}

}  // namespace
}  // namespace tw
