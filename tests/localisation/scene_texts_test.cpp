// The interface's text tables: the shipped English file, the table format, and what a missing
// text or a missing or broken file looks like.
#include <gtest/gtest.h>

#include "localisation/scene_texts.h"
#include "platform/storage/files.h"
#include "support/temp_app.h"

namespace tw {
namespace {

TEST(SceneTexts, TheEnglishFileIsOneObjectOfTexts) {
    testing::TempFolder folder;
    // The path comes from the test options but the file is read here directly, with no application
    // made, so a failure points at the file or at Parse and not at the lookup code.
    const auto path = testing::TestOptions(folder.path()).paths.data / "localisation" / "english.json";
    const auto text = ReadFileText(path);
    ASSERT_TRUE(text) << path;
    std::string error;
    const auto table = TextTable::Parse(*text, &error);
    ASSERT_TRUE(table) << error;
    // Parse lists members that are not strings in notTexts instead of failing, so a stray number
    // or null in the file shows up only through this check.
    EXPECT_TRUE(table->notTexts.empty());
    EXPECT_GE(table->texts.size(), 60u);
    for (const auto& [key, words] : table->texts) EXPECT_FALSE(words.empty()) << key;
    ASSERT_NE(table->Find("buyWindow_TEXT"), nullptr);
    EXPECT_EQ(*table->Find("buyWindow_TEXT"), "Buy this piece?");
}

// The root must be an object, or Parse gives no table and explains itself in the error. Members
// that are not strings don't spoil the table: in the third case "A" is the one text, while 3, null
// and {} make the three notTexts.
TEST(SceneTexts, ParseTakesTheStringMembersOfOneObject) {
    struct Case {
        const char* json;
        bool parses;
        std::size_t texts;
        std::size_t notTexts;
    };
    for (const Case& c : {Case{R"({"a_TEXT": "A", "b_TEXT": "Bé ★"})", true, 2, 0}, Case{R"({})", true, 0, 0},
                          Case{R"({"a_TEXT": "A", "n_TEXT": 3, "x_TEXT": null, "o_TEXT": {}})", true, 1, 3},
                          Case{R"(["a_TEXT", "A"])", false, 0, 0}, Case{R"("a_TEXT")", false, 0, 0},
                          Case{R"({"a_TEXT": "A",)", false, 0, 0}, Case{"", false, 0, 0}}) {
        std::string error;
        const auto table = TextTable::Parse(c.json, &error);
        ASSERT_EQ(table.has_value(), c.parses) << c.json;
        if (!table) {
            EXPECT_FALSE(error.empty()) << c.json;
            continue;
        }
        EXPECT_EQ(table->texts.size(), c.texts) << c.json;
        EXPECT_EQ(table->notTexts.size(), c.notTexts) << c.json;
    }
}

// An application whose data folder holds only the given English table (none when null).
struct OwnTableApp {
    // Declared before the application, so it is destroyed after it: the folder outlives the
    // application that uses it.
    testing::TempFolder folder;
    std::unique_ptr<Application> app;
    explicit OwnTableApp(const char* english) {
        AppOptions options = testing::TestOptions(folder.path());
        // The data path has to be set before the application is constructed, since it takes its
        // options there.
        options.paths.data = folder.path() / "tables";
        if (english) WriteFileAtomic(options.paths.data / "localisation" / "english.json", english);
        app = std::make_unique<Application>(options);
    }
};

TEST(SceneTexts, AMissingKeyAnswersItselfAndIsNamedInAWarning) {
    OwnTableApp fixture(R"({"yes_TEXT": "Watch"})");
    Application& app = *fixture.app;
    LogCapture log(app.log());
    EXPECT_EQ(SceneText(app, "yes_TEXT"), "Watch");
    // Checked before the missing key is asked for, so the warning found below can only come from
    // that key.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(SceneText(app, "no_TEXT"), "no_TEXT");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no_TEXT"));
}

TEST(SceneTexts, AMissingOrBrokenFileIsLoggedOnceAndEveryKeyAnswersItself) {
    // The cast gives the list one element type, as a bare nullptr beside string literals would not
    // compile. The three cases are no file, JSON cut short, and valid JSON whose root is an array.
    for (const char* english : {static_cast<const char*>(nullptr), "{\"yes_TEXT\": ", "[1, 2]"}) {
        OwnTableApp fixture(english);
        Application& app = *fixture.app;
        LogCapture log(app.log());
        EXPECT_EQ(SceneText(app, "yes_TEXT"), "yes_TEXT");
        EXPECT_EQ(SceneText(app, "no_TEXT"), "no_TEXT");
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the file is read once";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "english.json"));
    }
}

TEST(SceneTexts, ATextLongerThanAnyScreenIsCutWithAWarning) {
    // A million characters, each of two bytes: the cut never splits one.
    std::string huge;
    for (int i = 0; i < 1000000; ++i) huge += "\xC3\xA9";
    const std::string english = R"({"yes_TEXT": ")" + huge + R"(", "no_TEXT": "No"})";
    OwnTableApp fixture(english.c_str());
    Application& app = *fixture.app;
    LogCapture log(app.log());
    const std::string shown = SceneText(app, "yes_TEXT");
    // The limit counts characters, not bytes: 4000 characters of two bytes each leave 8000 bytes.
    // A cut at 4000 bytes would fail here.
    EXPECT_EQ(shown.size(), 2 * TextTable::kMaxTextCharacters);
    EXPECT_EQ(shown.substr(0, 4), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(SceneText(app, "no_TEXT"), "No");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"yes_TEXT\" is longer than 4000 characters"));
}

TEST(SceneTexts, ALanguageIsAPlainWordNeverAPath) {
    OwnTableApp fixture(R"({"yes_TEXT": "Watch"})");
    Application& app = *fixture.app;
    // A table beside the data folder that a path in the name could reach.
    WriteFileAtomic(fixture.folder.path() / "stolen.json", R"({"yes_TEXT": "Stolen"})");
    LogCapture log(app.log());
    // Tables are read from tables/localisation, so "../../stolen" with ".json" added would land on
    // the file written above. "English" is refused for its capital letter alone.
    for (const char* language : {"../../stolen", "English", "", "english/"}) {
        EXPECT_TRUE(SceneTextTable(app, language).texts.empty()) << language;
    }
    // Each of the four refused names logs one error, and the refusals don't stop the proper name
    // from loading afterwards.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_EQ(SceneTextTable(app, "english").texts.size(), 1u);
}

}  // namespace
}  // namespace tw
