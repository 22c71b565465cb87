// The wallet: coins and their label, rows, the advert allowance, the clock catch-up, the autosave.
#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "support/studio_fixture.h"

namespace tw {
namespace {

using namespace std::chrono_literals;
using test::Studio;

// A studio whose preferences hold the clock of an earlier run, `closedFor` ago.
struct EarlierRun {
    // A negative value puts the stored time ahead of now, which is how a clock that was set back
    // looks at the next start.
    std::chrono::seconds closedFor;
    // Both timers hold the seconds that were left when the earlier run ended; a full period is
    // 86400.
    float timeForNextRound;
    float timeLeftToResetADRows;
    int ammountADRows;
};

// Writes the keys the wallet reads while it starts, so it has to run before Load, on a studio
// built with its load held back. The stored time is worked out from the studio's own clock, which
// keeps the gap exact.
void Prepare(Studio& studio, const EarlierRun& run) {
    Preferences& prefs = studio.app().prefs();
    prefs.SetString("timeBefore", FormatClockText(studio.app().localClock().Now() - run.closedFor));
    prefs.SetFloat("timeForNextRound", run.timeForNextRound);
    prefs.SetFloat("timeLeftToResetADRows", run.timeLeftToResetADRows);
    prefs.SetInt("ammountADRows", run.ammountADRows);
}

TEST(PlayerCharacter, FirstStartValues) {
    // Built without arguments, the studio loads at once and with empty preferences, so everything
    // below is a first-start default.
    Studio studio;
    PlayerCharacter& wallet = studio.wallet();
    Preferences& prefs = studio.app().prefs();
    EXPECT_EQ(wallet.gachaRounds, 1);
    EXPECT_EQ(wallet.ammountOfRoundsToGetAD, 1);
    EXPECT_EQ(wallet.timeForNextRounds, 86400.0f);
    EXPECT_EQ(prefs.GetFloat("timeForNextRound"), 86400.0f);
    EXPECT_EQ(prefs.GetFloat("timeLeftToResetADRows"), 86400.0f);
    EXPECT_EQ(prefs.GetInt("ammountADRows"), 1);
    // The fixture's clock starts at a fixed noon, which allows the stored text to be compared
    // exactly.
    EXPECT_EQ(prefs.GetString("timeBefore"), "14-03-2026,12.00.00");
    EXPECT_TRUE(studio.log().Contains("Didnt had the time, now it is: 14-03-2026,12.00.00"));
    EXPECT_EQ(studio.probe().rows, std::vector<int>{1});
    EXPECT_EQ(studio.probe().adRowChanges, std::vector<bool>{true});
    EXPECT_EQ(studio.probe().daysPassed, 0);
    ASSERT_TRUE(wallet.tutorialScreen);
    EXPECT_TRUE(wallet.tutorialScreen->activeSelf());
    EXPECT_TRUE(wallet.enabled());
}

TEST(PlayerCharacter, FiftyHoursClosedRaisesThreeDaysAndLeavesTheTimerAt82800) {
    Studio studio("", false);
    // Fifty hours are 180000 seconds. The row timer goes from 3600 to -176400 and needs three
    // periods of 86400 to rise above zero, which gives three days and 82800 seconds left. The
    // advert timer, 100000 - 180000, has run out too, but it restarts at a full period and carries
    // no remainder.
    Prepare(studio, {50h, 3600, 100000, 0});
    Save save;
    // A counted and claimed task is saved so that the daily reset has something to clear.
    save.ammountOfOutfitBought = 2;
    save.Buy2Outfit_Task_Claim = true;
    studio.WriteSaveFile(SaveToText(save));
    studio.Load();
    EXPECT_EQ(studio.probe().daysPassed, 3);
    EXPECT_EQ(studio.wallet().timeForNextRounds, 82800.0f);
    EXPECT_EQ(studio.app().prefs().GetFloat("timeForNextRound"), 82800.0f);
    // Three periods ended, but the rows are capped, so the missed days do not pile up.
    EXPECT_EQ(studio.wallet().gachaRounds, 1);
    EXPECT_EQ(studio.wallet().ammountOfRoundsToGetAD, 1);  // the allowance ran out: reset to one
    EXPECT_EQ(studio.app().prefs().GetFloat("timeLeftToResetADRows"), 86400.0f);
    EXPECT_EQ(studio.tasks().ammountOfOutfitBought, 0);  // a new day for the tasks
    EXPECT_FALSE(studio.tasks().Buy2Outfit_Task_Claim);
    EXPECT_TRUE(studio.log().Contains("2.02:00:00"));
}

TEST(PlayerCharacter, AClockSetBackCountsAsTimePassed) {
    Studio studio("", false);
    // The gap of two hours is 7200 seconds and counts by its size, not its sign: 10000 - 7200 =
    // 2800 on both timers. Neither runs out, so no day passes and the advert allowance keeps its
    // 3.
    Prepare(studio, {-2h, 10000, 10000, 3});
    studio.Load();
    EXPECT_EQ(studio.wallet().timeForNextRounds, 2800.0f);
    EXPECT_EQ(studio.app().prefs().GetFloat("timeLeftToResetADRows"), 2800.0f);
    EXPECT_EQ(studio.wallet().ammountOfRoundsToGetAD, 3);
    EXPECT_EQ(studio.probe().daysPassed, 0);
}

TEST(PlayerCharacter, AnUnreadableStoredTimeCountsNothingAndTheAutosaveStillRuns) {
    Studio studio("", false);
    Prepare(studio, {0s, 500, 700, 2});
    // Replaces the time that Prepare stored. The text has the shape of a clock time, but there is
    // no 31 February and no hour 25.
    studio.app().prefs().SetString("timeBefore", "31-02-26,25.00.00");
    studio.Load();
    EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "could not be read"));
    EXPECT_EQ(studio.wallet().timeForNextRounds, 500.0f);
    // The unreadable time is replaced by the current one, so the next start has a valid time to
    // count from.
    EXPECT_EQ(studio.app().prefs().GetString("timeBefore"), "14-03-2026,12.00.00");
    EXPECT_TRUE(studio.wallet().enabled());
    studio.StepSeconds(6);
    EXPECT_TRUE(std::filesystem::exists(studio.saveFile()));
}

TEST(PlayerCharacter, RowsNeverRiseAboveOne) {
    struct Case {
        int start, add, rows;
    };
    // The sum is capped at one but has no lower limit: 0 + 5 gives 1, while 0 - 3 stays at -3.
    const Case cases[] = {{0, 5, 1}, {1, -1, 0}, {0, -3, -3}, {1, 1, 1}, {-2, 1, -1}};
    Studio studio;
    for (const Case& c : cases) {
        // Emptied for each case, so the comparison below also proves that one call raises exactly
        // one event.
        studio.probe().rows.clear();
        studio.wallet().gachaRounds = c.start;
        studio.wallet().SetGachaRounds(c.add);
        EXPECT_EQ(studio.wallet().gachaRounds, c.rows) << c.start << " + " << c.add;
        EXPECT_EQ(studio.probe().rows, std::vector<int>{c.rows});
    }
}

TEST(PlayerCharacter, TheLabelRollsToTheLatestTotalAndANewRollReplacesTheOld) {
    Studio studio;
    PlayerCharacter& wallet = studio.wallet();
    wallet.SetCoins(100);
    // Ten frames leave the roll unfinished, so the label shows a number strictly between the old
    // and the new total.
    studio.app().StepFrames(10);
    const int shownMidway = std::stoi(wallet.moneyText->text);
    EXPECT_GT(shownMidway, 0);
    EXPECT_LT(shownMidway, 100);
    wallet.SetCoins(50);
    EXPECT_EQ(wallet.coins, 150);  // the stored value does not wait for the label
    // The second roll starts from the earlier total of 100, although the label was still below it
    // when the coins came in.
    int previous = 100;
    // Every frame is checked, not just the last. If the first roll were still writing, its smaller
    // numbers would show up as a step backwards.
    for (int frame = 0; frame < 61; ++frame) {
        studio.app().Step();
        const int shown = std::stoi(wallet.moneyText->text);
        EXPECT_GE(shown, previous) << "frame " << frame;  // the first roll no longer writes
        previous = shown;
    }
    EXPECT_EQ(wallet.moneyText->text, "150");
    // A negative amount takes coins away, and the label rolls down to 150 - 40 = 110.
    wallet.SetCoins(-40);
    studio.StepSeconds(2.1);
    EXPECT_EQ(wallet.moneyText->text, "110");
}

TEST(PlayerCharacter, RowTimerRefillsDuringPlayWithoutADayPassing) {
    Studio studio;
    PlayerCharacter& wallet = studio.wallet();
    const auto frame = static_cast<float>(GameClock::kDeterministicFrame);
    wallet.gachaRounds = 0;
    // So little is left that the first of the two frames runs the timer out and refills it. The
    // second then takes one frame off the fresh period, hence 86400 minus one frame.
    wallet.timeForNextRounds = 0.01f;
    studio.app().StepFrames(2);
    EXPECT_EQ(wallet.gachaRounds, 1);
    EXPECT_NEAR(wallet.timeForNextRounds, 86400.0f - frame, 0.01f);
    EXPECT_EQ(studio.probe().daysPassed, 0);
    // The factor speeds up the countdown, so a single step now takes as much off the timer as a
    // thousand ordinary frames.
    wallet.pumpTheSpeed = 1000;
    const float before = wallet.timeForNextRounds;
    studio.app().Step();
    EXPECT_NEAR(before - wallet.timeForNextRounds, 1000.0f * frame, 0.1f);
}

TEST(PlayerCharacter, AutosaveEveryFiveSeconds) {
    Studio studio;
    int saves = 0;
    studio.saveScript().onGameSavedEvent.Subscribe([&](Component*, const onGameSaved& e) {
        EXPECT_FALSE(e.gameLoaded);
        ++saves;
    });
    studio.wallet().ammountOfRoundsToGetAD = 6;
    // Stops just short of the five seconds; the 0.3 seconds further down carry the timer over
    // them.
    studio.StepSeconds(4.9);
    EXPECT_EQ(saves, 0);
    // Moving the wall clock must not hurry the autosave, which counts played time: two hours later
    // there is still just one save. The stored time shows both, the two hours and the five seconds
    // played.
    studio.AdvanceClock(2h);
    studio.StepSeconds(0.3);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(studio.app().prefs().GetString("timeBefore"), "14-03-2026,14.00.05");
    EXPECT_EQ(studio.app().prefs().GetInt("ammountADRows"), 6);
    studio.StepSeconds(5);
    EXPECT_EQ(saves, 2);
}

TEST(PlayerCharacter, AdvertRows) {
    Studio studio;
    PlayerCharacter& wallet = studio.wallet();
    // Drops the event of the first start, so the list below holds only what this test causes.
    studio.probe().adRowChanges.clear();
    // Adds to the one advert row of a first start, which makes 3, and stores the new number at
    // once without waiting for an autosave.
    wallet.SetADGachaRounds(2);
    EXPECT_EQ(wallet.GetADGachaRounds(), 3);
    EXPECT_EQ(studio.app().prefs().GetInt("ammountADRows"), 3);
    wallet.CallDailyADRowsChanged(false);
    // The true comes from SetADGachaRounds, the false from the direct call above.
    EXPECT_EQ(studio.probe().adRowChanges, (std::vector<bool>{true, false}));
    wallet.ammountOfRoundsToGetAD = 7;
    wallet.ResetADRows();
    EXPECT_EQ(wallet.GetADGachaRounds(), 1);
    EXPECT_EQ(studio.app().prefs().GetInt("ammountADRows"), 1);
    wallet.RatedUs();
    EXPECT_EQ(studio.app().prefs().GetInt("rateUS"), 1);
}

}  // namespace
}  // namespace tw
