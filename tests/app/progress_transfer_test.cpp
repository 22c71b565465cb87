// All progress carried in one file: exported from one data folder and imported into another,
// the game starts the same there; a damaged or hostile file changes nothing; an import killed
// at any moment leaves the old progress or the new one whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "gamefiles/progress_archive.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "support/temp_app.h"

// Runs the built game as a separate process on folders inside a temporary one, then compares the
// progress files it leaves by name and by bytes. The fixture plays a scripted session in one
// folder and exports it, and the tests bring that archive, or altered copies of it, into a second
// folder. Scripted plays, exports and whole imports go through a shell command that captures exit
// status and output; the kill test spawns the binary itself, because it needs the process id to
// signal. Snapshots are taken before the step they judge, so their place in a test matters.
extern char** environ;

namespace tw::testing {
namespace {

namespace fs = std::filesystem;

// Without TWINKLE_BUILD_DIR the binary is looked for in the current directory, as "./twinkleling".
fs::path Binary() {
    const char* build = std::getenv("TWINKLE_BUILD_DIR");
    return fs::path(build ? build : ".") / "twinkleling";
}

// The test lists files through these paths while the child process gets the same ones as flags
// from FolderArgs, so both sides look at the same three folders.
Paths FoldersIn(const fs::path& root) {
    Paths paths;
    paths.persistentData = root / "data";
    paths.config = root / "config";
    paths.pictures = root / "pictures";
    return paths;
}

// Single quotes keep a path with spaces as one shell argument; the path itself must hold no single
// quote.
std::string FolderArgs(const fs::path& root) {
    const Paths p = FoldersIn(root);
    return "--data-dir '" + p.persistentData.string() + "' --config-dir '" + p.config.string() + "' --pictures-dir '" +
           p.pictures.string() + "'";
}

struct GameRunResult {
    // Stays apart from the 0 and 1 that the tests expect, so a run without a normal exit cannot
    // pass for either.
    int status = -1;
    std::string out, err;
};

// Runs the game once on the folders under root and waits for it to end. The script and the
// captured output are named after root and lie beside it, for example "to-out.txt" next to "to",
// so they never show up in the progress being compared. The next run on the same root replaces
// them.
GameRunResult Game(const fs::path& root, const std::string& args, const std::string& script = "") {
    const fs::path scriptFile = root.parent_path() / (root.filename().string() + "-script.txt");
    const fs::path outFile = root.parent_path() / (root.filename().string() + "-out.txt");
    const fs::path errFile = root.parent_path() / (root.filename().string() + "-err.txt");
    // Written even when empty, but the command passes --script only for a script with text in it.
    WriteFileAtomic(scriptFile, script, false);
    // Removing both display variables keeps the run off the desktop of whoever starts the tests,
    // and timeout ends a hung game after 300 seconds, so a hang becomes a failed status instead of
    // a stuck test.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY timeout 300 '" + Binary().string() + "' " +
                                FolderArgs(root) + " " + args + (script.empty() ? "" : " --script '" + scriptFile.string() + "'") +
                                " </dev/null >'" + outFile.string() + "' 2>'" + errFile.string() + "'";
    const int raw = std::system(command.c_str());
    // The result of system() is a wait status, not an exit code, so it has to be decoded before it
    // can be compared with 0 or 1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFileText(outFile).value_or(""),
            ReadFileText(errFile).value_or("")};
}

// Every progress file by its name in the archive, with its bytes.
std::map<std::string, std::string> Progress(const fs::path& root) {
    std::map<std::string, std::string> files;
    // The marker keeps a file that cannot be read in the map, where it differs from an empty one.
    // The map also sorts by name, so the order of listing does not affect a comparison.
    for (const ProgressFile& file : ListProgressFiles(FoldersIn(root)))
        files[file.entryName] = ReadFileText(file.path).value_or("<unreadable>");
    return files;
}

// A fixed clock gives separate runs the same moment, which the two screenshots need in order to
// match. The inner quotes are for the shell, as the date holds a space.
constexpr const char* kNow = "--headless --now \"2027-01-03 10:00:00\"";

// A player's progress: a saved look, an in-game photo, coins, and a visit to the baby.
const char* kPlay = R"(prefs set SawTutorial int 1
prefs set alreadyRewardUpdate int 1
scene Studio
wait 6
tap Canvas/UI/GenderChooseScreen/Panel/DollCard
call TamagoHandler PlayerCharacter.SetCoins 120
wait 3
call TamagoHandler SavePresets.AddPreset
wait 1
tap Canvas/UI/CaptureButtons/PhotoButton
wait 1
tap Canvas/UI/ScreenshotPreview/Holder/Close
wait 1
scene Care
wait 8
quit
)";

const char* kStudioShot = R"(scene Studio
wait 6
shot {}
quit
)";

// Puts the picture's path in place of the two characters "{}", which must be present in the
// template.
std::string ShotScript(const fs::path& file) {
    std::string script = kStudioShot;
    script.replace(script.find("{}"), 2, file.string());
    return script;
}

// The whole play and export are repeated for each test, each in its own temporary folder, so no
// test sees what another did to the files.
class ProgressTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        const GameRunResult play = Game(from(), kNow, kPlay);
        ASSERT_EQ(play.status, 0) << play.err;
        const GameRunResult exported = Game(from(), "--export '" + archive().string() + "'");
        ASSERT_EQ(exported.status, 0) << exported.err;
        // The export's own summary proves that the script took effect. Had a tap missed its
        // button, the later comparisons could still pass on progress with little in it.
        ASSERT_NE(exported.out.find("1 look"), std::string::npos) << exported.out;
        ASSERT_NE(exported.out.find("1 picture"), std::string::npos) << exported.out;
        ASSERT_NE(exported.out.find("120 coins"), std::string::npos) << exported.out;
    }
    fs::path from() const { return folder_.path() / "from"; }
    fs::path to() const { return folder_.path() / "to"; }
    fs::path archive() const { return folder_.path() / "progress.tar"; }

    TempFolder folder_;
};

TEST_F(ProgressTransfer, AnEmptyFolderGetsTheSameGame) {
    const auto exported = Progress(from());
    const GameRunResult imported = Game(to(), "--import '" + archive().string() + "'");
    ASSERT_EQ(imported.status, 0) << imported.err;
    // Compared before the screenshots are taken, because those runs open the studio and may save
    // again.
    EXPECT_EQ(Progress(to()), exported);
    EXPECT_TRUE(exported.count("data/SaveGame/baby.save"));
    EXPECT_TRUE(exported.count("data/SaveGame/dollSP.save"));
    EXPECT_TRUE(exported.count("config/prefs.json"));

    const fs::path shotFrom = folder_.path() / "from.png", shotTo = folder_.path() / "to.png";
    ASSERT_EQ(Game(from(), kNow, ShotScript(shotFrom)).status, 0);
    ASSERT_EQ(Game(to(), kNow, ShotScript(shotTo)).status, 0);
    const auto a = ReadFileText(shotFrom), b = ReadFileText(shotTo);
    ASSERT_TRUE(a && b);
    // Comparing inside EXPECT_TRUE keeps the raw image bytes out of the failure message, where
    // EXPECT_EQ would print them.
    EXPECT_TRUE(*a == *b) << "the studio does not look the same after the import";
}

TEST_F(ProgressTransfer, TodaysProgressIsKeptAsABackup) {
    // Gives the target some progress of its own, so that the import has something to replace.
    ASSERT_EQ(Game(to(), kNow, "scene Studio\nwait 6\nquit\n").status, 0);
    const auto before = Progress(to());
    const GameRunResult imported = Game(to(), "--import '" + archive().string() + "'");
    ASSERT_EQ(imported.status, 0) << imported.err;
    // One import has run on this folder, so the first entry found is taken as its backup.
    const auto backups = fs::directory_iterator(to() / "data" / kProgressBackupFolder);
    const fs::path backup = backups->path();
    std::string error;
    // Read with the reader for progress files, which shows that the backup is itself in the
    // exported format.
    const auto kept = ReadProgressFile(backup, TWINKLE_VERSION, error);
    ASSERT_TRUE(kept) << error;
    std::map<std::string, std::string> keptFiles;
    for (const ArchiveEntry& file : kept->files) keptFiles[file.name] = file.content;
    EXPECT_EQ(keptFiles, before);
    // Backups are not progress: a later export does not carry them.
    for (const auto& [name, content] : Progress(to())) EXPECT_EQ(name.find("Backups"), std::string::npos) << name;
}

// An archive like the good one with one thing changed in its manifest or entries.
std::string Altered(const std::string& good, const std::function<void(Json&, std::vector<ArchiveEntry>&)>& change) {
    std::string error;
    // Both this and the manifest below are dereferenced unchecked, so the archive passed in must
    // be a good one with its manifest as the first entry.
    auto entries = *ReadTarArchive(good, error);
    Json manifest = *ParseJson(entries.front().content);
    entries.erase(entries.begin());
    // The manifest is out of the list here, so the change sees only the progress files. Sizes and
    // checksums are not recomputed: a change that adds a file must also list it, unless the
    // mismatch is the point.
    change(manifest, entries);
    entries.insert(entries.begin(), ArchiveEntry{kProgressManifestName, ToIndentedJson(manifest)});
    return WriteTarArchive(entries);
}

TEST_F(ProgressTransfer, AFileThatIsNotSoundChangesNothing) {
    ASSERT_EQ(Game(to(), kNow, "scene Studio\nwait 6\nquit\n").status, 0);
    const auto before = Progress(to());
    const std::string good = *ReadFileText(archive());
    std::string flipped = good;
    // The third letter of the key goes from "i" to "h", giving "cohnAmmount". The text around it
    // keeps its length and still reads as JSON, so the file's structure does not give the change
    // away.
    flipped[flipped.find("coinAmmount") + 2] ^= 1;  // one bit of the save game
    const struct {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "damaged"},
        {"a flipped bit", flipped, "damaged"},
        {"from a newer version", Altered(good, [](Json& m, auto&) { m["gameVersion"] = "99.0.0"; }), "newer version"},
        {"a newer format", Altered(good, [](Json& m, auto&) { m["formatVersion"] = 2; }), "newer version"},
        {"not ours", WriteTarArchive({{"readme.txt", "hello"}}), "not a Twinkleling progress file"},
        {"an entry outside the folders",
         Altered(good,
                 [](Json& m, auto& files) {
                     files.push_back({"other/evil.sh", "x"});
                     // Listed with a size and checksum of its own, so the refusal expected is for
                     // the entry's place and not for a manifest that leaves it out.
                     m["entries"].push_back({{"name", "other/evil.sh"}, {"size", 1}, {"crc32", "8cdc1683"}});
                 }),
         "outside the game's folders"},
        {"an entry in the backups",
         Altered(good,
                 [](Json& m, auto& files) {
                     files.push_back({"data/Backups/x", "x"});
                     m["entries"].push_back({{"name", "data/Backups/x"}, {"size", 1}, {"crc32", "8cdc1683"}});
                 }),
         "outside the game's folders"},
        {"an entry the manifest does not list",
         Altered(good, [](Json&, auto& files) { files.push_back({"data/extra.save", "x"}); }), "damaged"},
    };
    // The cases share one target folder and one snapshot, so every refusal must leave the folder
    // as it was before the first.
    for (const auto& c : cases) {
        const fs::path file = folder_.path() / "hostile.tar";
        ASSERT_TRUE(WriteFileAtomic(file, c.bytes, false));
        const GameRunResult imported = Game(to(), "--import '" + file.string() + "'");
        EXPECT_EQ(imported.status, 1) << c.what;
        EXPECT_NE(imported.err.find(c.message), std::string::npos) << c.what << ": " << imported.err;
        EXPECT_NE(imported.err.find("nothing was changed"), std::string::npos) << c.what << ": " << imported.err;
        EXPECT_EQ(Progress(to()), before) << c.what;
        // A refused file must not get as far as making a backup.
        EXPECT_FALSE(fs::exists(to() / "data" / kProgressBackupFolder)) << c.what;
    }
    // One path does not exist and the other opens but yields no bytes. Only the status and the
    // untouched progress are checked here, not the wording.
    for (const std::string& path : {(folder_.path() / "missing.tar").string(), std::string("/dev/null")}) {
        const GameRunResult imported = Game(to(), "--import '" + path + "'");
        EXPECT_EQ(imported.status, 1) << path;
        EXPECT_EQ(Progress(to()), before) << path;
    }
}

TEST_F(ProgressTransfer, AKilledImportLeavesOneWholeProgress) {
    ASSERT_EQ(Game(to(), kNow, "scene Studio\nwait 6\nquit\n").status, 0);
    const auto oldProgress = Progress(to());
    // A finished import leaves the same files as the source folder, so the source serves as the
    // expected new state.
    const auto newProgress = Progress(from());
    const fs::path pristine = folder_.path() / "pristine";
    // Each round starts from this copy, since a round may end with the target already replaced.
    fs::copy(to(), pristine, fs::copy_options::recursive);

    const std::string binary = Binary().string();
    const Paths target = FoldersIn(to());
    std::vector<std::string> args{binary,   "--data-dir", target.persistentData.string(), "--config-dir",
                                  target.config.string(), "--import", archive().string()};
    // These pointers lead into the strings of args, which must therefore stay alive and unchanged
    // until the last spawn. The list has to end in a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Kills are spread over the second half of an import's run, where the files move (the first
    // is mostly the start of the process).
    const auto started = std::chrono::steady_clock::now();
    // This import is run only to be timed, and it replaces the target's progress; the loop
    // restores that before its first kill.
    ASSERT_EQ(Game(to(), "--import '" + archive().string() + "'").status, 0);
    const int runMicroseconds = static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count());

    // The fixed seed repeats the same random sequence, though the delays still scale with the
    // measured time: a run of 200,000 microseconds gives kills between 100,000 and 200,000.
    std::mt19937 random(7);
    int sawOld = 0, sawNew = 0;
    for (int round = 0; round < 24; ++round) {
        fs::remove_all(to());
        fs::copy(pristine, to(), fs::copy_options::recursive);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, binary.c_str(), nullptr, nullptr, argv.data(), environ), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(runMicroseconds / 2, runMicroseconds)(random)));
        ::kill(child, SIGKILL);
        // Waiting makes sure the killed process is gone before the next one opens the folder. A
        // child that finished early remains unreaped until here, so its id cannot have passed to
        // another process when the signal is sent.
        int status = 0;
        ::waitpid(child, &status, 0);
        // The next start finishes or drops what the killed one left.
        ASSERT_EQ(Game(to(), "--export '" + (folder_.path() / "after.tar").string() + "'").status, 0);
        const auto now = Progress(to());
        // Anything that differs from the old progress in even one file must equal the new progress
        // completely.
        if (now == oldProgress) {
            ++sawOld;
        } else {
            EXPECT_EQ(now, newProgress) << "round " << round << ": a mix of old and new progress";
            ++sawNew;
        }
        EXPECT_FALSE(fs::exists(to() / "data" / kImportStagingFolder)) << "round " << round;
    }
    EXPECT_GT(sawOld + sawNew, 0);
    // Where the kills land depends on the machine's speed, so the split is printed and not
    // checked.
    std::printf("kills: %d left the old progress, %d the new\n", sawOld, sawNew);
}

}  // namespace
}  // namespace tw::testing
