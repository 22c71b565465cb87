// A game killed at any moment of its autosave restarts with the old or the new progress,
// never a damaged file and never a new game over saved progress.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>
#include <thread>

#include "support/studio_fixture.h"

namespace tw {
namespace {

constexpr int kRounds = 60;
constexpr auto kTimeBudget = std::chrono::seconds(40);

void Report(int fd, const std::string& line) {
    const std::string text = line + "\n";
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(3);
}

// The child: a start of the game that reports what it loaded, then earns a coin and saves
// through the wallet's autosave every frame until it is killed.
[[noreturn]] void PlayAndSave(const AppOptions& options, int out) {
    Application app(options);
    app.log().SetConsoleEnabled(false);
    RegisterStudioScene(app);
    app.scenes().Register("ProbedStudio", test::BuildProbedStudio);
    app.LoadScene("ProbedStudio");
    SceneObject* handler = app.Find("TamagoHandler");
    auto& wallet = *handler->GetComponent<PlayerCharacter>();
    auto& probe = *app.Find("Probe")->GetComponent<test::WardrobeProbe>();
    Report(out,
           "loaded " + std::to_string(wallet.coins) + " " + std::to_string(probe.loads.size() == 1 && probe.loads[0]));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < giveUp) {
        wallet.SetCoins(1);
        wallet.timeLeftToSaveHours = 0;
        app.Step();
        Report(out, "saved " + std::to_string(wallet.coins));
    }
    ::_exit(0);
}

struct ChildRun {
    int loadedCoins = -1;
    bool loadedSave = false;
    int lastSaved = -1;  // the last save the child confirmed; -1: none
};

ChildRun ParseReport(const std::string& text) {
    ChildRun run;
    std::istringstream lines(text);
    std::string word;
    int loadedFlag = 0;
    if (lines >> word && word == "loaded" && lines >> run.loadedCoins >> loadedFlag) run.loadedSave = loadedFlag == 1;
    int value = 0;
    while (lines >> word >> value)
        if (word == "saved") run.lastSaved = value;
    return run;
}

TEST(SaveCrash, KilledAutosaveAlwaysRestartsWithOldOrNewProgress) {
    test::Studio studio("", false);
    studio.Close();
    const AppOptions options = studio.options();

    std::mt19937 random(77);
    std::uniform_int_distribution<int> delayMicros(0, 15000);
    const auto deadline = std::chrono::steady_clock::now() + kTimeBudget;
    int floor = 0;               // the coins known to be on the disk
    bool progressSaved = false;  // a save of some round is known to exist
    int rounds = 0;
    int landedOnNewer = 0;
    int killedMidWrite = 0;  // rounds that left a backup or a half-written temporary behind
    for (int round = 0; round < kRounds && std::chrono::steady_clock::now() < deadline; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            PlayAndSave(options, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Wait for the load line and the first save, so that however slowly a loaded machine
        // starts the child, the kill lands among the saves; then a random moment.
        std::string received;
        char c = 0;
        for (int lines = 0; lines < 2 && ::read(pipeEnds[0], &c, 1) == 1;) {
            received += c;
            lines += c == '\n';
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (const auto& entry : std::filesystem::directory_iterator(studio.saveFolder()))
            if (entry.path().filename() != "savegame.save") {
                ++killedMidWrite;
                break;
            }
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(n));
        ::close(pipeEnds[0]);

        const ChildRun run = ParseReport(received);
        SCOPED_TRACE("round " + std::to_string(round) + ": " + received.substr(0, 40));
        ASSERT_GE(run.loadedCoins, 0) << "the child did not start";
        // The save being written when the kill came may or may not have landed.
        EXPECT_TRUE(run.loadedCoins == floor || run.loadedCoins == floor + 1)
            << "loaded " << run.loadedCoins << " when " << floor << " was saved";
        if (progressSaved) {
            EXPECT_TRUE(run.loadedSave) << "a new game over saved progress";
        }
        landedOnNewer += run.loadedCoins == floor + 1;
        floor = run.lastSaved >= 0 ? run.lastSaved : run.loadedCoins;
        progressSaved = progressSaved || run.lastSaved >= 0 || run.loadedSave;
        ++rounds;
        for (const auto& entry : std::filesystem::directory_iterator(studio.saveFolder()))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    }
    EXPECT_GE(rounds, 10);
    RecordProperty("rounds", rounds);
    RecordProperty("landedOnNewer", landedOnNewer);
    RecordProperty("killedMidWrite", killedMidWrite);
    EXPECT_GT(killedMidWrite, 0) << "no kill landed inside a write; the test proves little";
}

}  // namespace
}  // namespace tw
