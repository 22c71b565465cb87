// A process killed in the middle of saving must leave the old value or a new one, whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "platform/prefs/preferences.h"
#include "support/temp_app.h"

namespace tw {
namespace {

constexpr int kRounds = 200;
constexpr auto kTimeBudget = std::chrono::seconds(60);

// Long enough that a write takes a while; the header says which write it came from, so a
// value read back can be checked to the last byte.
std::string MakeValue(int round, long iteration) {
    std::string value = "r" + std::to_string(round) + "i" + std::to_string(iteration) + ":";
    std::minstd_rand pattern(static_cast<unsigned>(round * 100003 + iteration));
    while (value.size() < 8000) {
        const unsigned draw = pattern() % 27;
        value += draw == 26 ? std::string("\xC3\xBC") : std::string(1, static_cast<char>('a' + draw));
    }
    return value;
}

bool IsWholeValueOfRound(const std::string& value, int round) {
    int readRound = 0;
    long iteration = 0;
    if (std::sscanf(value.c_str(), "r%di%ld:", &readRound, &iteration) != 2) return false;
    return readRound == round && value == MakeValue(round, iteration);
}

// Tells the parent through `ready` once its first save is on disk, so that however slowly a
// loaded machine runs the child, every kill lands among saves of this round.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int round, int ready) {
    Log log;
    log.SetConsoleEnabled(false);
    Preferences prefs(file, log);
    for (long iteration = 0;; ++iteration) {
        prefs.SetString("value", MakeValue(round, iteration));
        prefs.Save();
        const char signal = 1;
        if (iteration == 0 && ::write(ready, &signal, 1) != 1) ::_exit(1);
    }
}

TEST(PreferencesCrash, KilledSaveLeavesOldOrNewValueNeverGarbage) {
    testing::TempFolder folder;
    const auto file = folder.path() / "prefs.json";
    std::string last = MakeValue(0, 0);
    {
        Log log;
        Preferences prefs(file, log);
        prefs.SetInt("stable", 42);
        prefs.SetString("value", last);
        ASSERT_TRUE(prefs.Save());
    }

    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    const auto deadline = std::chrono::steady_clock::now() + kTimeBudget;
    int rounds = 0;
    int changed = 0;
    for (int round = 1; round <= kRounds && std::chrono::steady_clock::now() < deadline; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(file, round, pipeEnds[1]);
        char signal = 0;
        const bool childReady = ::read(pipeEnds[0], &signal, 1) == 1;
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(childReady && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
        ++rounds;

        Log log;
        log.SetConsoleEnabled(false);
        LogCapture capture(log);
        Preferences prefs(file, log);
        ASSERT_EQ(capture.Count(LogLevel::Warning), 0) << "store was reset in round " << round;
        ASSERT_EQ(prefs.GetInt("stable", -1), 42) << "round " << round;
        const std::string value = prefs.GetString("value");
        if (value != last) {
            ASSERT_TRUE(IsWholeValueOfRound(value, round))
                << "round " << round << ": " << value.substr(0, 40) << "... (" << value.size() << " bytes)";
            last = value;
            ++changed;
        }
    }
    // Every round saved at least once before its kill, so each must have changed the value.
    EXPECT_EQ(changed, rounds);
}

}  // namespace
}  // namespace tw
