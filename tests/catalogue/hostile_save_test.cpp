// Save files as a hostile or unlucky player may leave them: every one loads what it can,
// keeps the original before writing over it, and never costs the rest of the progress.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "catalogue/save_file_reader.h"
#include "catalogue/save_file_store.h"
#include "platform/storage/files.h"
#include "support/studio_fixture.h"

namespace tw {
namespace {

using namespace std::chrono_literals;
using test::Studio;

// Goes through the writer itself, so the text is well formed and a test can place its damage in
// the coat list alone. The coins and the unlocked background 13 serve as markers: when they load,
// the bad coat text has cost nothing outside its own list.
std::string SaveWithCoat(const std::string& coat, int coins = 50) {
    Save save;
    save.coinAmmount = coins;
    save.Coat = coat;
    save.backgroundDatas = "13:True";
    return SaveToText(save);
}

// Keeps the catalogue's order, and the tests rely on it when they compare by index or look at the
// front. The result of AskForList is dereferenced unchecked, so the category has to be one the
// catalogue knows.
std::vector<std::pair<int, bool>> Coats(Studio& studio) {
    std::vector<std::pair<int, bool>> out;
    for (const auto& item : *studio.catalogue().AskForList("Coat", false)) out.emplace_back(item.id, item.unlocked);
    return out;
}

// One bad entry of a list is left out with a warning that quotes it; everything else loads,
// and the original file is kept before the first write over it.
TEST(HostileSave, ABadListEntryCostsOnlyThatEntry) {
    // Each entry is paired with the phrase its warning must hold. 2147483648 is one more than a
    // 32-bit int can store, "7:doll" splits into two parts instead of three, and the empty entry
    // comes from two commas in a row.
    const struct {
        const char* entry;
        const char* why;
    } cases[] = {
        {"abc:doll:False", "is not a whole decimal number"},
        {"2147483648:doll:False", "beyond the 32-bit range"},
        {"1.5:doll:False", "is not a whole decimal number"},
        {"7:alien:False", "unknown kind \"alien\""},
        {"7:doll:Maybe", "neither True nor False"},
        {"7:doll", "has 2 parts, not 3"},
        {"", "is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The second argument holds back the load, so the save file can be put in place before
        // Load reads it.
        Studio studio("", false);
        // The bad entry stands between two good ones. Coat 4 arriving at index 1 then shows both
        // that reading goes on after the damage and that no gap is left in the list.
        const std::string original = SaveWithCoat(std::string("116:doll:True,") + c.entry + ",4:doll:False");
        studio.WriteSaveFile(original);
        studio.Load();
        EXPECT_EQ(studio.probe().loads, std::vector<bool>{true});
        EXPECT_EQ(studio.wallet().coins, 50);
        EXPECT_TRUE(studio.catalogue().CheckIfBackgroundIsUnlocked(13));
        const auto coats = Coats(studio);
        // An ASSERT, because the next two lines index into the list. More than two coats are fine,
        // since a load also appends the catalogue's other pieces behind the saved ones.
        ASSERT_GE(coats.size(), 2u);
        EXPECT_EQ(coats[0], std::make_pair(116, true));
        EXPECT_EQ(coats[1], std::make_pair(4, false));
        // For the empty entry this looks for a bare pair of quotes.
        EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "\"" + std::string(c.entry) + "\""));
        EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, c.why));

        studio.StepSeconds(6);  // the autosave
        // A missing file reads as empty text here, which can never equal the original, so the
        // check also fails when no copy was kept.
        EXPECT_EQ(ReadFileText(studio.saveFolder() / "savegame.save.damaged-1").value_or(""), original);
        EXPECT_TRUE(ParseSaveFile(studio.ReadSaveFile(), nullptr).has_value());
    }
}

TEST(HostileSave, BytesThatAreNotUtf8CostOnlyTheirEntry) {
    Studio studio("", false);
    std::string text = SaveWithCoat("116:doll:True,4:do@@ll:True");
    // A byte 0xFF occurs nowhere in valid UTF-8. It lands inside the kind, turning "doll" into an
    // unknown word, which is why this single entry raises both warnings checked below. The marker
    // must be present in the text, as replace throws when find returns npos.
    text.replace(text.find("@@"), 2, "\xFF");  // the writer itself never leaves such a byte
    studio.WriteSaveFile(text);
    studio.Load();
    EXPECT_EQ(studio.wallet().coins, 50);
    EXPECT_EQ(Coats(studio).front(), std::make_pair(116, true));
    EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "not UTF-8"));
    EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "unknown kind"));
}

TEST(HostileSave, CountsOutOfRangeLoadAsTheNearestValidValue) {
    // Below zero the nearest valid count is 0, above the int range it is 2147483647. So -5 loads
    // as 0, and 2147483648, one too many, loads as 2147483647. The value 1e300 covers a number
    // that fits no integer type at all.
    const struct {
        const char* coins;
        int loaded;
    } cases[] = {
        {"-5", 0}, {"-2147483649", 0}, {"2147483648", 2147483647}, {"99999999999", 2147483647}, {"1e300", 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        Studio studio("", false);
        // Written by hand as JSON, because a number such as 99999999999 does not fit the int that
        // SaveWithCoat takes. The same value also goes into the rows, where even the largest count
        // ends at one row.
        studio.WriteSaveFile(std::string("{\"coinAmmount\": ") + c.coins +
                             ", \"ammountOfOutfitBought\": -3, \"rollsAmmount\": " + c.coins + "}");
        studio.Load();
        EXPECT_EQ(studio.wallet().coins, c.loaded);
        EXPECT_EQ(studio.tasks().ammountOfOutfitBought, 0);
        // The first start's free row stays: a count below 0 reads as 0 and takes none away.
        EXPECT_EQ(studio.wallet().gachaRounds, 1);
        EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "out of range"));
    }
}

TEST(HostileSave, DuplicatesCollapseToOneRecordThatKeepsTheUnlock) {
    Studio studio("", false);
    // Coat 116 comes as locked, unlocked and locked again. The last copy matters: if the latest
    // entry simply won, the unlock would be lost.
    studio.WriteSaveFile(SaveWithCoat("116:doll:False,116:doll:True,4:doll:False,116:doll:False"));
    studio.Load();
    const auto coats = Coats(studio);
    // Looking at the front alone would miss a second 116 further down the list.
    EXPECT_EQ(std::count_if(coats.begin(), coats.end(), [](auto& c) { return c.first == 116; }), 1);
    EXPECT_EQ(coats.front(), std::make_pair(116, true));
}

// Files that are no save at all start a new game and are kept, never overwritten.
TEST(HostileSave, AFileThatIsNoSaveIsKeptAsideUnread) {
    // The last case is valid JSON with a known member, so its size is the only reason to refuse
    // it: kMaxFileBytes digits plus the text around them exceed the bound.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty object", "{}"},
        {"none of the members", R"({"coins": 5, "outfits": []})"},
        {"an array", "[1, 2]"},
        {"a text", "\"savegame\""},
        {"larger than the bound", "{\"Coat\": \"" + std::string(SaveFileStore::kMaxFileBytes, '1') + "\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Studio studio("", false);
        studio.WriteSaveFile(c.content);
        studio.Load();
        // The probe notes one value per load, and false means that a new game was started.
        EXPECT_EQ(studio.probe().loads, std::vector<bool>{false});
        EXPECT_EQ(ReadFileText(studio.saveFolder() / "savegame.save.damaged-1").value_or(""), c.content);
        studio.StepSeconds(6);
        EXPECT_TRUE(ParseSaveFile(studio.ReadSaveFile(), nullptr).has_value());
        // Only the size is compared here, as the bytes themselves were checked before the autosave
        // ran.
        EXPECT_EQ(ReadFileText(studio.saveFolder() / "savegame.save.damaged-1").value_or("").size(), c.content.size());
    }
}

// A kill after the save's rename but before the backup is removed leaves the newer save whole.
TEST(HostileSave, ASaveThatReadsCleanlyWinsOverALeftoverBackup) {
    // The two saves differ in their coins, so the loaded number tells which file was used.
    Save older, newer;
    older.coinAmmount = 10;
    newer.coinAmmount = 99;
    Studio studio("", false);
    studio.WriteSaveFile(SaveToText(newer));
    WriteFileAtomic(studio.tempFile(), SaveToText(older));
    studio.Load();
    EXPECT_EQ(studio.wallet().coins, 99);
    EXPECT_FALSE(std::filesystem::exists(studio.tempFile()));
    // The loaded value alone would not show that the file on disk is still the newer one, so it is
    // read back as well.
    EXPECT_EQ(ParseSaveFile(studio.ReadSaveFile(), nullptr)->coinAmmount, 99);
}

TEST(HostileSave, TheBackupIsRestoredWhenTheSaveIsMissing) {
    Save older;
    older.coinAmmount = 10;
    Studio studio("", false);
    // No main save is written, so the 10 coins can only come from the backup. Afterwards it must
    // stand under the save's name, with nothing left under the temporary one.
    WriteFileAtomic(studio.tempFile(), SaveToText(older));
    studio.Load();
    EXPECT_EQ(studio.wallet().coins, 10);
    EXPECT_FALSE(std::filesystem::exists(studio.tempFile()));
    EXPECT_EQ(ParseSaveFile(studio.ReadSaveFile(), nullptr)->coinAmmount, 10);
}

TEST(HostileSave, CoinsStopAtTheTopInsteadOfWrapping) {
    Studio studio;
    PlayerCharacter& wallet = studio.wallet();
    // SetCoins adds to the total rather than replacing it, so the next call asks for one more than
    // an int can hold.
    wallet.SetCoins(std::numeric_limits<int>::max());
    wallet.SetCoins(1);
    EXPECT_EQ(wallet.coins, std::numeric_limits<int>::max());
    // From the top, the first call gives 2147483647 - 2147483648 = -1. The second would fall below
    // the lowest int and has to stop there.
    wallet.SetCoins(std::numeric_limits<int>::min());
    wallet.SetCoins(std::numeric_limits<int>::min());
    EXPECT_EQ(wallet.coins, std::numeric_limits<int>::min());
    // Three calls are needed to climb from the bottom to the top: the first gives -1, the second
    // 2147483646, and the third passes the limit and is held at 2147483647.
    for (int i = 0; i < 3; ++i) wallet.SetCoins(std::numeric_limits<int>::max());
    studio.StepSeconds(6);
    EXPECT_EQ(ParseSaveFile(studio.ReadSaveFile(), nullptr)->coinAmmount, std::numeric_limits<int>::max());
    // The outfit counter adds in the same way and has to stop at the same limit.
    studio.tasks().SetOutfitBought(std::numeric_limits<int>::max());
    studio.tasks().SetOutfitBought(1);
    EXPECT_EQ(studio.tasks().ammountOfOutfitBought, std::numeric_limits<int>::max());
}

// Timers far out of range (the hang: adding a day no longer changes −2.2e12) count for nothing
// and start a full period from now.
TEST(HostileSave, StoredTimersFarOutOfRangeAreTreatedAsUnreadable) {
    // Floats near 2.2e12 lie 262144 apart, so adding 86400 rounds back to the same number and a
    // loop that adds days would never end. NaN is here because every ordering comparison with it
    // is false, so a test for too small or too large lets it through.
    const float values[] = {-2.2e12f,
                            -1e30f,
                            1e30f,
                            std::numeric_limits<float>::quiet_NaN(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::infinity()};
    for (const float value : values) {
        SCOPED_TRACE(value);
        Studio studio("", false);
        Preferences& prefs = studio.app().prefs();
        // An hour has passed on the clock, yet the timers below must read exactly 86400. The
        // elapsed time is therefore not taken from a timer that was replaced.
        prefs.SetString("timeBefore", FormatClockText(studio.app().localClock().Now() - 1h));
        prefs.SetFloat("timeForNextRound", value);
        prefs.SetFloat("timeLeftToResetADRows", value);
        prefs.SetInt("ammountADRows", 0);
        studio.Load();
        EXPECT_EQ(studio.wallet().timeForNextRounds, 86400.0f);
        EXPECT_EQ(prefs.GetFloat("timeForNextRound"), 86400.0f);
        EXPECT_EQ(prefs.GetFloat("timeLeftToResetADRows"), 86400.0f);
        EXPECT_EQ(studio.probe().daysPassed, 0);
        EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "out of range"));
    }
}

TEST(HostileSave, YearsClosedAreCaughtUpInOneStep) {
    Studio studio("", false);
    Preferences& prefs = studio.app().prefs();
    prefs.SetString("timeBefore", "01-01-50,00.00.00");  // the earliest clock text
    // With an hour left on each timer, the years since the stored time span thousands of periods,
    // far more than the seven days that may be reported.
    prefs.SetFloat("timeForNextRound", 3600);
    prefs.SetFloat("timeLeftToResetADRows", 3600);
    studio.Load();
    EXPECT_EQ(studio.probe().daysPassed, 7);  // a week's days at the most
    // Whatever remains of the current period has to be above zero and no longer than a day, or the
    // next frames would start from a timer that has already run out.
    EXPECT_GT(studio.wallet().timeForNextRounds, 0.0f);
    EXPECT_LE(studio.wallet().timeForNextRounds, 86400.0f);
    EXPECT_EQ(studio.wallet().gachaRounds, 1);
}

}  // namespace
}  // namespace tw
