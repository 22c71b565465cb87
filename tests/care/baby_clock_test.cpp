// The baby over years of play and any clock, in the real "Care" scene: monthly visits never
// cost it, a clock set back counts as no time away, a clock past 2049 reads its own years, and
// a file damaged in one member costs only that member.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "carestate/care_state.h"
#include "gamefiles/baby_save.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;

bool AnyDamagedCopy(const CareGame& game) {
    for (const auto& entry : fs::directory_iterator(game.saveFolder()))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    return false;
}

TEST(BabyClock, AVisitAMonthForMoreThanThreeYearsKeepsTheBaby) {
    CareGame game;
    game.Open();
    game.baby().tamagoName = "Pip";
    for (int month = 1; month <= 40; ++month) {  // the baby used to be lost at month 39
        game.Open("Play");
        game.Restart(hours(24 * 30));
        game.Open();
        ASSERT_EQ(game.baby().tamagoName, "Pip") << "month " << month;
    }
    const CareState& shared = CareStateOf(game.app());
    EXPECT_EQ(shared.jobTime, 0) << "no job runs, so its clock stays";
    EXPECT_EQ(shared.sliderChanges, 0);
    EXPECT_FALSE(AnyDamagedCopy(game));
}

TEST(BabyClock, AClockSetBackCountsAsNoTimeAwayAndMovesTheSavedTimeToNow) {
    CareGame game;
    game.Open();
    CareState& shared = CareStateOf(game.app());
    shared.isJobTime = true;
    shared.wichJob = "actor";
    shared.jobTime = shared.timeToRemember = 2 * 3600;
    game.baby().hunger = 80;
    game.Open("Play");

    game.Restart(hours(-24 * 10));
    game.Open();
    EXPECT_NEAR(game.baby().hunger, 80, 0.1) << "a clock set back refills no need";
    EXPECT_LE(CareStateOf(game.app()).jobTime, 2 * 3600) << "nor lengthens the job";
    EXPECT_TRUE(game.log().Contains(LogLevel::Warning, "no time away is counted"));
    game.Open("Play");

    // An hour later on the set-back clock counts as an hour, not as nothing for ten days.
    game.Restart(hours(1));
    game.Open();
    EXPECT_NEAR(game.baby().hunger, 80 - Tamago::kHungerPerHour, 0.2);
    EXPECT_NEAR(CareStateOf(game.app()).jobTime, 3600, 30);
}

TEST(BabyClock, AClockPast2049ReadsItsOwnYears) {
    CareGame game(true, {}, "2071-05-01 09:00:00");
    game.Open();
    game.baby().hunger = 80;
    game.Open("Play");
    EXPECT_NE(ReadFileText(game.babyFile()).value_or("").find("-2071,"), std::string::npos);
    game.Restart(hours(1));
    game.Open();
    EXPECT_NEAR(game.baby().hunger, 80 - Tamago::kHungerPerHour, 0.2);
    EXPECT_NEAR(CareStateOf(game.app()).timePassed, 1, 0.01);
}

TEST(BabyClock, AnOlderFileWithTwoDigitYearsStillReads) {
    CareGame game;
    game.Open();
    game.baby().hunger = 80;
    game.Open("Play");
    std::string text = ReadFileText(game.babyFile()).value_or("");
    const auto at = text.find("-2026,");
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, 6, "-26,");
    ASSERT_TRUE(WriteFileAtomic(game.babyFile(), text));
    game.Restart(hours(2));
    game.Open();
    EXPECT_NEAR(game.baby().hunger, 80 - 2 * Tamago::kHungerPerHour, 0.2);
    EXPECT_FALSE(AnyDamagedCopy(game));
}

// The system may end a game in the background without a word: the baby is written as it goes.
TEST(BabyClock, GoingToTheBackgroundWritesTheBabyAtOnce) {
    CareGame game;
    game.Open();
    game.baby().hunger = 93;  // just fed
    game.app().NotifyPause(true);
    std::string problem;
    const auto saved = ParseBabySave(ReadFileText(game.babyFile()).value_or(""), &problem);
    ASSERT_TRUE(saved) << problem;
    EXPECT_NEAR(saved->hunger, 93, 0.01);
}

// Each member is read on its own: out of range is clamped, a member that does not read keeps
// its new-baby value, and the rest of the baby comes back. The original is kept beside.
TEST(BabyClock, AFileDamagedInOneMemberCostsOnlyThatMember) {
    const struct {
        const char* member;
        const char* value;
        const char* warning;
    } cases[] = {
        {"happy", "100.5", "\"happy\" 100.5 is out of range; read as 100"},
        {"money", "2147483648", "\"money\" 2147483648 is out of range; read as 2147483647"},
        {"jobTime", "-3e9", "\"jobTime\""},
        {"tamagoName", "5", "\"tamagoName\" is not a text"},
        {"clothes", "{\"Hat\": -1, \"Shoes\": 2}", "\"clothes\" has a bad entry \"Hat\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        CareGame game;
        game.Open();
        game.baby().tamagoName = "Pip";
        game.baby().hunger = 70;
        game.Open("Play");
        auto record = ParseJson(ReadFileText(game.babyFile()).value_or(""));
        ASSERT_TRUE(record && record->contains(c.member));
        (*record)[c.member] = ParseJson(c.value).value();
        const std::string text = ToIndentedJson(*record);
        ASSERT_TRUE(WriteFileAtomic(game.babyFile(), text));

        game.Restart();
        game.Open();
        EXPECT_TRUE(game.log().Contains(LogLevel::Warning, c.warning));
        EXPECT_NEAR(game.baby().hunger, 70, 0.2) << "the rest of the baby is back";
        EXPECT_EQ(game.baby().tamagoName, std::string(c.member) == "tamagoName" ? "" : "Pip");
        fs::path kept = game.babyFile();
        kept += ".damaged-1";
        EXPECT_EQ(ReadFileText(kept).value_or(""), text);
    }
}

}  // namespace
}  // namespace tw::test
