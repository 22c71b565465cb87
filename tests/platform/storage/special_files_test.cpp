// Names the game does not own as files: a FIFO, a folder, a device, a link. Readers open
// only regular files and say so; writers replace only a regular file or nothing; the lock file
// is never followed through a link nor cut short when it is another file's second name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/render/png_codec.h"
#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "support/temp_app.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A FIFO, a folder, a link to a file and a device, each under a name a file of the game could have.
struct Specials {
    testing::TempFolder folder;
    fs::path fifo = folder.path() / "pipe.png";
    fs::path dir = folder.path() / "folder.png";
    fs::path link = folder.path() / "link.png";
    fs::path target = folder.path() / "target.txt";
    Specials() {
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
        fs::create_directories(dir);
        EXPECT_TRUE(WriteFileAtomic(target, "keep me"));
        fs::create_symlink(target, link);
    }
};

TEST(SpecialFiles, ReadersOpenOnlyRegularFilesAndSaySo) {
    Specials s;
    for (const fs::path& path : {s.fifo, s.dir, fs::path("/dev/null")}) {
        SCOPED_TRACE(path.string());
        std::string problem;
        EXPECT_FALSE(ReadFileText(path, &problem));
        EXPECT_EQ(problem, "not a regular file");
        // The picture header reader used to wait for a writer on the FIFO for ever.
        problem.clear();
        EXPECT_FALSE(ReadPngSize(path, &problem));
        EXPECT_EQ(problem, "not a regular file");
    }
    EXPECT_EQ(ReadFileText(s.link).value_or(""), "keep me") << "a link to a file reads as the file";
}

TEST(SpecialFiles, WritersReplaceOnlyARegularFileOrNothing) {
    Specials s;
    const struct {
        fs::path path;
        const char* what;
    } refused[] = {{s.fifo, "a FIFO"}, {s.dir, "a folder"}, {s.link, "a link"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path.string());
        std::string problem;
        EXPECT_FALSE(WriteFileAtomic(c.path, "new", true, &problem));
        EXPECT_NE(problem.find(c.what), std::string::npos) << problem;
        EXPECT_FALSE(WritePngFile(c.path, PixelImage(2, 2), &problem));
    }
    struct stat info {};
    ASSERT_EQ(::lstat(s.fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO is still a FIFO";
    EXPECT_TRUE(fs::is_symlink(s.link));
    EXPECT_EQ(ReadFileText(s.target).value_or(""), "keep me");
    for (const fs::path& path : {s.target, s.folder.path() / "new.txt"}) {
        EXPECT_TRUE(WriteFileAtomic(path, "new")) << path;
        EXPECT_EQ(ReadFileText(path).value_or(""), "new");
    }
}

TEST(SpecialFiles, TheLockFileIsNeverFollowedNorCutWhenItIsAnotherName) {
    for (const bool hardLink : {false, true}) {
        SCOPED_TRACE(hardLink ? "a second name of the player's file" : "a link to the player's file");
        testing::TempFolder folder;
        const fs::path victim = folder.path() / "photo.txt";
        ASSERT_TRUE(WriteFileAtomic(victim, "precious"));
        const fs::path data = folder.path() / "data";
        fs::create_directories(data);
        const fs::path lock = data / FolderLock::kFileName;
        if (hardLink)
            fs::create_hard_link(victim, lock);
        else
            fs::create_symlink(victim, lock);
        FolderLock::Refused refused;
        {
            const auto taken = FolderLock::Take(data, &refused);
            ASSERT_TRUE(taken && taken->held());
            EXPECT_FALSE(FolderLock::Take(data, &refused)) << "still one game per folder";
        }
        EXPECT_EQ(ReadFileText(victim).value_or(""), "precious");
    }
}

}  // namespace
}  // namespace tw
