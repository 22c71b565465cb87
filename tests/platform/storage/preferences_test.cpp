/*
 * Checks a store of typed key-value pairs that lives in one JSON file: what survives a reopen,
 * when a save really writes, and what happens to damaged content. Each test has its own temporary
 * folder and opens stores on the same path, so a value read through a later store must have gone
 * through the file. A store also saves pending changes when it is destroyed, which makes the
 * scopes and temporaries in the tests matter. Side effects are checked through captured log lines
 * and the folder's listing.
 */
#include "platform/prefs/preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "folder_names.h"
#include "platform/storage/files.h"
#include "support/temp_app.h"

namespace tw {
namespace {

using Names = std::vector<std::string>;

class PreferencesFile : public ::testing::Test {
protected:
    // Only the console is silenced; LogCapture still receives the warnings that some tests provoke
    // and count.
    PreferencesFile() { log_.SetConsoleEnabled(false); }

    // Each call loads the file afresh. A result that is not stored in a variable closes at the end
    // of its statement.
    std::unique_ptr<Preferences> Open() { return std::make_unique<Preferences>(file_, log_); }

    Names CorruptCopies() const {
        Names copies;
        for (const auto& name : testing::FolderNames(folder_.path())) {
            // rfind with position 0 tries only the start of the name, so this is a prefix test.
            // The copies come out sorted because FolderNames sorts.
            if (name.rfind("prefs.json.damaged-", 0) == 0) copies.push_back(name);
        }
        return copies;
    }

    // Must stay ahead of file_, whose initializer calls folder_.path(); members are built in the
    // order of declaration.
    testing::TempFolder folder_;
    std::filesystem::path file_ = folder_.path() / "prefs.json";
    Log log_;
};

TEST_F(PreferencesFile, KeepsEveryTypeAcrossReopen) {
    const std::string kKeys[] = {"isSoundMute", "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87", "with space \"quoted\"", ""};
    {
        // The inner scope closes this store before the next one opens, so the checks below see
        // only what the file holds.
        auto prefs = Open();
        prefs->SetInt("min", std::numeric_limits<int>::min());
        prefs->SetInt("max", std::numeric_limits<int>::max());
        // Read back with an exact comparison, so the file needs enough digits to restore the very
        // same float.
        prefs->SetFloat("tenth", 0.1f);
        prefs->SetFloat("tiny", 1e-30f);
        // The same number under both types: the file has to record the type, as the digits alone
        // could not tell 5.0f from 5.
        prefs->SetFloat("whole", 5.0f);
        prefs->SetInt("wholeInt", 5);
        // JSON numbers have no NaN or infinity, so these two need some other written form that
        // still loads as a float.
        prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs->SetFloat("negInf", -std::numeric_limits<float>::infinity());
        prefs->SetString("empty", "");
        prefs->SetString("text", "line\nbreak \\ \"quote\" \xE3\x81\x93\xE3\x82\x93");
        // The explicit length keeps the null byte and the "b" after it; built from the bare
        // literal, the string would end at "a".
        prefs->SetString("nul", std::string("a\0b", 3));
        for (const auto& key : kKeys) prefs->SetInt(key, 7);
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs->GetFloat("tenth"), 0.1f);
    EXPECT_EQ(prefs->GetFloat("tiny"), 1e-30f);
    EXPECT_EQ(prefs->GetFloat("whole"), 5.0f);
    EXPECT_EQ(prefs->GetInt("whole", -1), -1);  // still a float after the trip
    EXPECT_EQ(prefs->GetInt("wholeInt"), 5);
    EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
    EXPECT_EQ(prefs->GetFloat("negInf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(prefs->HasKey("empty"));
    EXPECT_EQ(prefs->GetString("text"), "line\nbreak \\ \"quote\" \xE3\x81\x93\xE3\x82\x93");
    EXPECT_EQ(prefs->GetString("nul"), std::string("a\0b", 3));
    for (const auto& key : kKeys) EXPECT_EQ(prefs->GetInt(key), 7) << key;
    // Filling the store from the file does not count as a change.
    EXPECT_FALSE(prefs->Dirty());
}

// Getters do not convert. The string "7" is no int and the int 3 is no float, so a key held under
// another type answers like a missing one, with the caller's default.
TEST_F(PreferencesFile, AnotherTypeAnswersTheDefault) {
    auto prefs = Open();
    prefs->SetInt("int", 3);
    prefs->SetFloat("float", 2.5f);
    prefs->SetString("string", "7");
    EXPECT_EQ(prefs->GetInt("float", -1), -1);
    EXPECT_EQ(prefs->GetInt("string", -1), -1);
    EXPECT_EQ(prefs->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(prefs->GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(prefs->GetString("int", "none"), "none");
    EXPECT_EQ(prefs->GetString("float", "none"), "none");
    EXPECT_EQ(prefs->GetInt("missing"), 0);
    EXPECT_EQ(prefs->GetFloat("missing"), 0.0f);
    EXPECT_EQ(prefs->GetString("missing"), "");
    prefs->SetFloat("int", 1.5f);  // setting another type replaces the key
    EXPECT_EQ(prefs->GetFloat("int"), 1.5f);
    EXPECT_EQ(prefs->GetInt("int", -1), -1);
}

TEST_F(PreferencesFile, DeletesReachTheFile) {
    {
        auto prefs = Open();
        prefs->SetInt("rateUS", 1);
        prefs->SetInt("HighScore", 900);
        prefs->SetString("WichLanguage", "English");
        // This save puts rateUS on disk, so the second save has to take it out again rather than
        // merely never write it.
        ASSERT_TRUE(prefs->Save());
        prefs->DeleteKey("rateUS");
        prefs->DeleteKey("neverThere");
        EXPECT_FALSE(prefs->HasKey("rateUS"));
        EXPECT_TRUE(prefs->HasKey("HighScore"));
        ASSERT_TRUE(prefs->Save());
    }
    {
        auto prefs = Open();
        EXPECT_FALSE(prefs->HasKey("rateUS"));
        EXPECT_EQ(prefs->GetInt("HighScore"), 900);
        prefs->DeleteAll();
        ASSERT_TRUE(prefs->Save());
    }
    EXPECT_TRUE(Open()->Entries().empty());
}

TEST_F(PreferencesFile, WritesOnlyWhenSomethingChanged) {
    auto prefs = Open();
    EXPECT_FALSE(prefs->Dirty());
    prefs->SetInt("isSoundMute", 0);
    ASSERT_TRUE(prefs->Save());
    // Removed behind the store's back: from here on, the file's presence tells whether Save really
    // wrote.
    std::filesystem::remove(file_);

    prefs->SetInt("isSoundMute", 0);  // the same value
    prefs->DeleteKey("missing");
    EXPECT_FALSE(prefs->Dirty());
    // With nothing to write Save still reports success, and it does not recreate the missing file.
    EXPECT_TRUE(prefs->Save());
    EXPECT_FALSE(std::filesystem::exists(file_));

    prefs->SetInt("isSoundMute", 1);
    EXPECT_TRUE(prefs->Dirty());
    ASSERT_TRUE(prefs->Save());
    EXPECT_TRUE(std::filesystem::exists(file_));
}

TEST_F(PreferencesFile, UnsavedChangesAreWrittenWhenTheStoreCloses) {
    // No Save here: the temporary store is destroyed at the end of the statement and its
    // destructor writes the value. The next line reads it through a new store.
    Open()->SetString("timeBefore", "01-02-24,10.00.00");
    EXPECT_EQ(Open()->GetString("timeBefore"), "01-02-24,10.00.00");
}

TEST_F(PreferencesFile, MissingFileIsAnEmptyStoreWithoutComplaint) {
    LogCapture capture(log_);
    auto prefs = Open();
    EXPECT_TRUE(prefs->Entries().empty());
    EXPECT_TRUE(capture.Lines().empty());
    // Loading a missing file must not create one, nor leave a damaged copy.
    EXPECT_EQ(testing::FolderNames(folder_.path()), Names{});
}

TEST_F(PreferencesFile, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    std::string whole;
    {
        // Produces a valid file whose first half serves as the truncated case below.
        auto prefs = Open();
        prefs->SetString("WichLanguage", "Japanese");
        prefs->SetFloat("timeForNextRound", 120.5f);
        prefs->Save();
        whole = *ReadFileText(file_);
    }
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"empty", ""},
        {"binary", std::string("\0\xFF\x13", 3)},
        {"not an object", "[1, 2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the copy left by the case before, so that exactly one copy can be expected below.
        for (const auto& name : CorruptCopies()) std::filesystem::remove(folder_.path() / name);
        ASSERT_TRUE(WriteFileAtomic(file_, c.content, false));

        // Has to exist before Open, because the warning is logged while the store loads.
        LogCapture capture(log_);
        auto prefs = Open();
        EXPECT_TRUE(prefs->Entries().empty());
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "damaged"));
        const Names copies = CorruptCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadFileText(folder_.path() / copies[0]), c.content);
        // The damaged file was moved, not duplicated: its bytes are in the copy and the original
        // name is free until the next save.
        EXPECT_FALSE(std::filesystem::exists(file_));

        // The store carries on and the next save does not touch the kept copy.
        prefs->SetInt("HighScore", 10);
        ASSERT_TRUE(prefs->Save());
        EXPECT_EQ(Open()->GetInt("HighScore"), 10);
        EXPECT_EQ(ReadFileText(folder_.path() / copies[0]), c.content);
    }
}

// One entry that does not fit costs only that entry; the file as it was is kept.
TEST_F(PreferencesFile, AnEntryThatDoesNotFitIsDroppedAndTheRestKept) {
    // Each entry is valid JSON, so the file parses and only the entry is at fault. 99999999999 is
    // above the int maximum of 2147483647, and 1e308 fits a double but not a float, which ends
    // near 3.4e38.
    const struct {
        const char* name;
        const char* entry;
    } cases[] = {
        {"bare value", R"(5)"},
        {"unknown type", R"({"type": "bool", "value": true})"},
        {"fraction as int", R"({"type": "int", "value": 1.5})"},
        {"int out of range", R"({"type": "int", "value": 99999999999})"},
        {"float out of range", R"({"type": "float", "value": 1e308})"},
        {"string as float", R"({"type": "float", "value": "fast"})"},
        {"number as string", R"({"type": "string", "value": 3})"},
        {"no value", R"({"type": "int"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& name : CorruptCopies()) std::filesystem::remove(folder_.path() / name);
        // The bad entry sits between two good ones, so a reader that stopped at it would lose
        // wichGameVersionWas.
        const std::string content = std::string(R"({"tutorialDone": {"type": "int", "value": 1}, "bad": )") + c.entry +
                                    R"(, "wichGameVersionWas": {"type": "string", "value": "1.0.30"}})";
        ASSERT_TRUE(WriteFileAtomic(file_, content, false));

        LogCapture capture(log_);
        auto prefs = Open();
        EXPECT_EQ(prefs->GetInt("tutorialDone"), 1);
        EXPECT_EQ(prefs->GetString("wichGameVersionWas"), "1.0.30");
        EXPECT_FALSE(prefs->HasKey("bad"));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"bad\""));
        const Names copies = CorruptCopies();
        // Numbering starts at 1, and since the loop removes earlier copies that name is free again
        // in each case.
        ASSERT_EQ(copies, Names{"prefs.json.damaged-1"});
        EXPECT_EQ(ReadFileText(folder_.path() / copies[0]), content);

        prefs->SetInt("HighScore", 10);
        ASSERT_TRUE(prefs->Save());
        auto again = Open();
        EXPECT_EQ(again->GetInt("tutorialDone"), 1);
        EXPECT_EQ(again->GetInt("HighScore"), 10);
        EXPECT_EQ(ReadFileText(folder_.path() / copies[0]), content);
    }
}

TEST_F(PreferencesFile, TemporariesLeftByAKilledWriteAreRemovedOnLoad) {
    ASSERT_TRUE(WriteFileAtomic(file_, R"({"a": {"type": "int", "value": 2}})", false));
    // Carries the name of a temporary for prefs.json, with the leading dot and the .tmp- part, and
    // content that is not JSON.
    ASSERT_TRUE(WriteFileAtomic(folder_.path() / ".prefs.json.tmp-123-abc-0", "half", false));
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("a"), 2);
    // The full listing shows that the temporary is gone and that it was not kept as a damaged copy
    // either.
    EXPECT_EQ(testing::FolderNames(folder_.path()), Names{"prefs.json"});
}

TEST_F(PreferencesFile, EveryDamagedCopyIsKept) {
    const std::string kContents[] = {"{ first", "{ second", "{ third"};
    for (const auto& content : kContents) {
        ASSERT_TRUE(WriteFileAtomic(file_, content, false));
        // Loading moves the bad file aside and the store closes at once. It has no changes, so it
        // writes nothing and the next round starts without a prefs.json.
        Open();
    }
    Names kept;
    for (const auto& name : CorruptCopies()) kept.push_back(*ReadFileText(folder_.path() / name));
    // Sorted by content, so the check does not depend on which copy got which name. A copy name
    // used twice would leave fewer than three texts.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (Names{"{ first", "{ second", "{ third"}));
}

}  // namespace
}  // namespace tw
