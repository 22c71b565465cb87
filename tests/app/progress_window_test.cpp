// The settings window's "Export progress" and "Import progress" as a player uses them: the
// export lands in the Pictures folder, and another game's import shows what the file holds,
// replaces nothing until "Replace", and then starts again on the imported progress.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/progress_command.h"
#include "catalogue/player_character.h"
#include "gamefiles/progress_import.h"
#include "platform/ui/text.h"
#include "shell/progress_transfer.h"
#include "support/game_run.h"

namespace tw::testing {
namespace {

namespace fs = std::filesystem;

// Plays the settings window inside the test process, tapping buttons by their object path and
// reading the result from the window's message, the Pictures folder and the app's state. Each game
// first has its tutorial and reward preferences set, before the studio loads, and then picks the
// doll. A progress file travels between two games by being copied from one "Twinkleling" folder to
// the other. Confirming an import only stores the archive in the app and asks to quit, so the test
// carries out the import itself during the restart.
void OpenStudioAsDoll(GameRun& game) {
    game.app().prefs().SetInt("SawTutorial", 1);
    game.app().prefs().SetInt("alreadyRewardUpdate", 1);
    game.Load("Studio");
    game.Frames(180);
    game.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    game.Frames(60);
}

// A folder that does not exist gives an empty list instead of an exception, so the caller's check
// on the count reports it.
std::vector<fs::path> ProgressFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) files.push_back(entry.path());
    return files;
}

int Coins(GameRun& game) { return game.Object("TamagoHandler").GetComponent<PlayerCharacter>()->GetCoins(); }

TEST(ProgressWindow, ExportHereImportThere) {
    GameRun from("en");
    OpenStudioAsDoll(from);
    // The amount is followed through the whole test: in the import window's message, and in the
    // second game after its restart.
    from.Object("TamagoHandler").GetComponent<PlayerCharacter>()->SetCoins(333);
    from.Frames(2);  // fewer than the periodic save's: the export saves what is on screen itself
    from.TapOn("Canvas/UI/ConfigButton");
    from.Frames(30);
    from.TapOn("Canvas/UI/ConfigMenu/Panel/ExportButton");
    from.Frames(30);
    const auto exported = ProgressFilesIn(from.app().options().paths.pictures / "Twinkleling");
    // Stops the test here if there is no file, as the lines below use the first one.
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_NE(from.TextAt("Canvas/UI/ProgressWindow/Panel/Message").find(exported[0].string()), std::string::npos);

    GameRun to("en");
    OpenStudioAsDoll(to);
    to.TapOn("Canvas/UI/ConfigButton");
    to.Frames(30);
    to.TapOn("Canvas/UI/ConfigMenu/Panel/ImportButton");
    to.Frames(30);
    // The second game has its own Pictures folder, still without a progress file, so the window
    // can only say so.
    EXPECT_NE(to.TextAt("Canvas/UI/ProgressWindow/Panel/Message").find("No progress file"), std::string::npos);
    to.TapOn("Canvas/UI/ProgressWindow/Panel/OkButton");
    to.Frames(30);

    const fs::path inbox = to.app().options().paths.pictures / "Twinkleling";
    // Nothing has been exported from this game, so the folder may not be there yet, and copy_file
    // does not create it.
    fs::create_directories(inbox);
    fs::copy_file(exported[0], inbox / exported[0].filename());
    to.TapOn("Canvas/UI/ConfigMenu/Panel/ImportButton");
    to.Frames(30);
    EXPECT_NE(to.TextAt("Canvas/UI/ProgressWindow/Panel/Message").find("Coins: 333"), std::string::npos)
        << to.TextAt("Canvas/UI/ProgressWindow/Panel/Message");
    // Cancel changes nothing; Replace leaves the game, which imports once it has closed.
    to.TapOn("Canvas/UI/ProgressWindow/Panel/Choice/CancelButton");
    to.Frames(30);
    EXPECT_FALSE(to.app().quitRequested());
    // Checked along with the quit request, because an archive left behind after Cancel could still
    // be imported at a later quit.
    EXPECT_FALSE(to.app().State<PendingProgressImport>().archive);
    to.TapOn("Canvas/UI/ConfigMenu/Panel/ImportButton");
    to.Frames(30);
    to.TapOn("Canvas/UI/ProgressWindow/Panel/Choice/ConfirmButton");
    to.Frames(1);
    ASSERT_TRUE(to.app().quitRequested());
    // Moved out of the app before the restart, so the import below does not rely on the state of
    // the game being closed.
    auto pending = std::move(to.app().State<PendingProgressImport>());
    // The import dereferences the archive, so the test must stop here if Replace stored none.
    ASSERT_TRUE(pending.archive);
    const Paths paths = to.app().options().paths;
    // The import runs inside the restart, between the old game and the new one, so a running game
    // does not hold or save the files being replaced.
    to.RestartAfter([&] {
        const ImportResult result = ImportProgress(paths, *pending.archive, "1.0.30", "2027-01-03 10:00:00");
        EXPECT_TRUE(result.done) << result.error;
    });
    to.Load("Studio");
    to.Frames(180);
    // Read from the reloaded scene, so the coins must have come from the imported files.
    EXPECT_EQ(Coins(to), 333);
}

// The file has a fitting name and ending but plain text inside, so it is reading the content that
// has to turn it down.
TEST(ProgressWindow, ADamagedFileIsRefusedWithItsReason) {
    GameRun game("en");
    OpenStudioAsDoll(game);
    const fs::path inbox = game.app().options().paths.pictures / "Twinkleling";
    fs::create_directories(inbox);
    std::FILE* file = std::fopen((inbox / "Twinkleling-progress-20270101-000000.tar").c_str(), "wb");
    std::fputs("not an archive at all", file);
    std::fclose(file);
    game.TapOn("Canvas/UI/ConfigButton");
    game.Frames(30);
    game.TapOn("Canvas/UI/ConfigMenu/Panel/ImportButton");
    game.Frames(30);
    const std::string message = game.TextAt("Canvas/UI/ProgressWindow/Panel/Message");
    // The message must carry both the general refusal and the particular reason, so each is looked
    // for separately.
    EXPECT_NE(message.find("cannot be imported, and nothing was changed"), std::string::npos) << message;
    EXPECT_NE(message.find("damaged"), std::string::npos) << message;
    // With the two-button choice hidden, the player is offered no Replace for a file that cannot
    // be read.
    EXPECT_FALSE(game.Object("Canvas/UI/ProgressWindow/Panel/Choice").activeSelf());
}

}  // namespace
}  // namespace tw::testing
