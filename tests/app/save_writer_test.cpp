// The saves as the game writes them, on the writer thread: an autosave of unchanged progress
// writes nothing, writes land in the order asked across scene changes, and quitting waits for
// the last one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/application_setup.h"
#include "catalogue/player_character.h"
#include "platform/storage/files.h"
#include "support/temp_app.h"

namespace tw::testing {
namespace {

namespace fs = std::filesystem;

struct ThreadedGame {
    TempFolder folder;
    AppOptions options = TestOptions(folder.path());
    std::unique_ptr<Application> app;
    explicit ThreadedGame(bool onThread = true) {
        options.writeFilesOnThread = onThread;
        Start();
    }
    void Start() {
        app = std::make_unique<Application>(options);
        app->log().SetConsoleEnabled(false);
        app->prefs().SetInt("SawTutorial", 1);
        app->prefs().SetInt("tutorialDone", 1);
        SetUpApplication(*app);
    }
    void Open(const std::string& scene, double seconds) {
        app->LoadScene(scene);
        app->StepFrames(static_cast<int>(seconds * 30));
    }
    PlayerCharacter& wallet() { return *app->Find("TamagoHandler")->GetComponent<PlayerCharacter>(); }
    fs::path save() const { return options.paths.persistentData / "SaveGame" / "savegame.save"; }
    ino_t Inode() const {
        struct stat info {};
        return ::stat(save().c_str(), &info) == 0 ? info.st_ino : 0;
    }
};

TEST(SaveWriter, AnAutosaveOfUnchangedProgressWritesNothing) {
    ThreadedGame game(false);
    game.Open("Studio", 6);  // the first autosave
    const ino_t first = game.Inode();
    ASSERT_NE(first, 0u);
    game.app->StepFrames(5 * 30);
    EXPECT_EQ(game.Inode(), first) << "the same text is not written again";
    game.wallet().SetCoins(5);
    game.app->StepFrames(5 * 30);
    EXPECT_NE(game.Inode(), first);
    EXPECT_NE(ReadFileText(game.save()).value_or("").find("\"coinAmmount\": 5,"), std::string::npos);
}

TEST(SaveWriter, QuittingWaitsForTheLastWriteOnTheThread) {
    ThreadedGame game;
    ASSERT_TRUE(game.app->writer().onThread());
    game.Open("Studio", 6);
    game.wallet().SetCoins(77);
    game.app->LoadScene("Care");  // the studio's last save, then the care scene reads the files
    game.app->StepFrames(60);
    game.Open("Studio", 1);
    game.wallet().SetCoins(3);
    game.app.reset();  // quitting: the save on quit is the last write
    EXPECT_NE(ReadFileText(game.save()).value_or("").find("\"coinAmmount\": 80,"), std::string::npos)
        << ReadFileText(game.save()).value_or("");
    EXPECT_FALSE(fs::exists(game.save().parent_path() / "temp.save")) << "the backup goes with each write";
    game.Start();
    game.Open("Studio", 1);
    EXPECT_EQ(game.wallet().GetCoins(), 80);
}

}  // namespace
}  // namespace tw::testing
