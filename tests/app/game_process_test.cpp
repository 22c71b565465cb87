// The game binary as a player or a script starts it: it says what is wrong and exits
// instead of running unseen, running nothing, or sharing its folder with another game.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "support/game_process.h"
#include "support/temp_app.h"

namespace tw::testing {
namespace {

// Runs the game on the folder's data and config folders with `args` (already quoted for the shell).
GameProcessResult RunGame(const TempFolder& folder, const std::string& args) {
    // The single quotes keep a path with spaces as one shell word. The test's args come last, so a
    // test can give --config-dir a second time, as the shared-folder run below does.
    return RunGameBinary("--data-dir '" + (folder.path() / "data").string() + "' --config-dir '" +
                             (folder.path() / "config").string() + "' " + args,
                         folder.path() / "game", 60);
}

TEST(GameProcess, RefusesWhatItCannotRun) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "a-folder");
    WriteFileAtomic(folder.path() / "ok.txt", "quit\n");

    // Status 2 goes with a script or option the game cannot use, 1 with a game that cannot start
    // where it is, and 0 with a normal end.
    const struct {
        std::string args;
        int status;
        const char* message;
    } cases[] = {
        {"", 1, "no display"},
        {"--headless --script '" + (folder.path() / "a-folder").string() + "'", 2, "is a folder"},
        {"--headless --script '" + (folder.path() / "missing.txt").string() + "'", 2, "cannot read the script"},
        {"--headless --screen 540x960x3 --script -", 2, "--screen"},
        {"--headless --script '" + (folder.path() / "ok.txt").string() + "'", 0, ""},
    };
    for (const auto& c : cases) {
        const GameProcessResult run = RunGame(folder, c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
        // Searching for an empty message finds it at position 0, so the last case is judged by its
        // status alone.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
    }
}

TEST(GameProcess, ASecondGameOnTheSameDataFolderIsRefused) {
    TempFolder folder;
    WriteFileAtomic(folder.path() / "ok.txt", "quit\n");
    const std::string script = "--headless --script '" + (folder.path() / "ok.txt").string() + "'";
    {
        FolderLock::Refused refused;
        // The test process plays the first game by holding the lock itself. The path must match
        // the --data-dir that RunGame passes, and the lock lasts until the end of this block.
        const auto first = FolderLock::Take(folder.path() / "data", &refused);
        ASSERT_TRUE(first && first->held());
        const GameProcessResult second = RunGame(folder, script);
        EXPECT_EQ(second.status, 1);
        EXPECT_NE(second.err.find("already running on the data folder"), std::string::npos) << second.err;
    }
    EXPECT_EQ(RunGame(folder, script).status, 0);  // released when its holder ends
}

TEST(GameProcess, ASecondGameOnTheSameConfigFolderIsRefused) {
    TempFolder folder;
    WriteFileAtomic(folder.path() / "ok.txt", "quit\n");
    const std::string script = "--headless --script '" + (folder.path() / "ok.txt").string() + "'";
    {
        // The first game runs on another data folder but the same preferences.
        FolderLock::Refused refused;
        // The data folder stays free here, so the refusal can only come from the config folder's
        // lock.
        const auto first = FolderLock::Take(folder.path() / "config", &refused, "config folder");
        ASSERT_TRUE(first && first->held());
        const GameProcessResult second = RunGame(folder, script);
        EXPECT_EQ(second.status, 1);
        EXPECT_NE(second.err.find("already running on the config folder"), std::string::npos) << second.err;
        // The message must also name the option that lets the player choose another folder.
        EXPECT_NE(second.err.find("--config-dir"), std::string::npos) << second.err;
    }
    EXPECT_EQ(RunGame(folder, script).status, 0);
    // One folder for both is one lock, not a game refused by itself.
    const std::string same = "--headless --config-dir '" + (folder.path() / "data").string() + "' --script '" +
                             (folder.path() / "ok.txt").string() + "'";
    // Data and config are now the same path. A game that locked it once for each role would be
    // refused by its own first lock.
    EXPECT_EQ(RunGame(folder, same).status, 0);
}

TEST(GameProcess, AShotOverAFifoIsRefusedAndLeavesIt) {
    TempFolder folder;
    const auto fifo = folder.path() / "pipe.png";
    // Nothing reads from this pipe, and opening a FIFO for writing normally blocks until a reader
    // comes. The game therefore has to look at the file type before it opens the target.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    WriteFileAtomic(folder.path() / "shot.txt", "scene Play\nframes 2\nshot " + fifo.string() + "\nquit\n");
    const GameProcessResult run =
        RunGame(folder, "--headless --script '" + (folder.path() / "shot.txt").string() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("is a FIFO, not a file the game replaces"), std::string::npos) << run.err;
    struct stat info {};
    // lstat describes the path itself and does not follow a link, so a file or a link put in the
    // pipe's place would be noticed.
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(FolderLockTest, AKilledHolderLeavesTheFolderFree) {
    TempFolder folder;
    const pid_t child = ::fork();
    // The child dies by SIGKILL while it holds the lock, so no destructor runs and the release is
    // left to the system.
    if (child == 0) {
        FolderLock::Refused refused;
        auto lock = FolderLock::Take(folder.path(), &refused);
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Waiting first makes sure the child is gone before the folder is taken again. The check
    // proves that the signal ended it, not the plain exit after it.
    ASSERT_TRUE(WIFSIGNALED(status));
    FolderLock::Refused refused;
    auto lock = FolderLock::Take(folder.path(), &refused);
    ASSERT_TRUE(lock);
    // The lock must refuse a second taker even within the same process.
    EXPECT_FALSE(FolderLock::Take(folder.path(), &refused));
    // The refusal has to name the present holder, this process, and not the dead child that held
    // the folder before.
    EXPECT_NE(refused.message.find(std::to_string(::getpid())), std::string::npos) << refused.message;
}

}  // namespace
}  // namespace tw::testing
