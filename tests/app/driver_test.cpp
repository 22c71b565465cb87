// The automation driver against the Probe scene: output, calls, expectations, exit codes.
#include <gtest/gtest.h>

#include <sstream>

#include "app/application_setup.h"
#include "platform/automation/driver.h"
#include "platform/automation/script_line.h"
#include "support/temp_app.h"

namespace tw::testing {
namespace {

// Feeds a script text to the automation driver, then compares the exit status and the two captured
// streams with what the script should give. RunScript sets the application up itself, so a test
// hands it a new TestApp and can still inspect that app afterwards, as the clock check does.
// Dumped objects and prefs are read back as JSON from the output. The last test needs no app and
// checks how a line is split into words.
struct DriverRun {
    int status;
    std::string out, err;
};

DriverRun RunScript(TestApp& app, const std::string& script) {
    SetUpApplication(*app);
    std::istringstream in(script);
    std::ostringstream out, err;
    AutomationDriver driver(*app, out, err);
    const int status = driver.Run(in);
    return {status, out.str(), err.str()};
}

TEST(DriverTest, DumpsTheProbeAsJsonLines) {
    TestApp app;
    auto run = RunScript(app, "scene Probe\nframes 3\n# a comment\n\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::vector<Json> objects;
    while (std::getline(lines, line)) objects.push_back(*ParseJson(line));
    // The comment and the blank line in the script are skipped without an error. Order counts: the
    // root comes first, and the last object is printed although it is inactive.
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_EQ(objects[0]["path"], "Probe");
    EXPECT_EQ(objects[0]["components"][0]["type"], "ProbeCounter");
    EXPECT_EQ(objects[0]["components"][0]["state"]["frames"], 3);
    EXPECT_EQ(objects[0]["components"][0]["state"]["partner"], "Probe/Shown");
    EXPECT_EQ(objects[3]["path"], "Probe/Shown/Item[1]");
    EXPECT_EQ(objects[4]["active"], false);
    EXPECT_EQ(objects[4]["self"], false);
}

TEST(DriverTest, ExitCodesNameTheLine) {
    struct Case {
        const char* script;
        int status;
        const char* message;
    };
    // Status 0 means the script ran, 1 that an expectation did not hold, 2 that a line could not
    // be carried out. Add 4 brings count to 4, while expecting 3 on an untouched Probe gives 1.
    // After quit the bad third line is not reached.
    const Case cases[] = {
        {"scene Probe\ncall Probe ProbeCounter.Add 4\nexpect Probe ProbeCounter.count 4\n", 0, ""},
        {"scene Probe\ncall Probe ProbeCounter.SetLabel \"two words\"\nexpect Probe ProbeCounter.label \"two words\"\n",
         0, ""},
        {"scene Probe\nexpect Probe ProbeCounter.count 3\n", 1, "line 2"},
        {"scene Probe\nfly away\n", 2, "line 2"},
        {"scene Nowhere\n", 2, "no scene named"},
        {"scene Probe\ncall Probe/Missing ProbeCounter.Add 1\n", 2, "no object"},
        {"scene Probe\ncall Probe ProbeCounter.Add many\n", 2, "is not a int"},
        {"scene Probe\ncall Probe ProbeCounter.Explode\n", 2, "no operation"},
        {"scene Probe\nexpect Probe ProbeCounter.nothing 1\n", 2, "not an inspected field"},
        {"frames -1\n", 2, "line 1"},
        {"scene Probe\ntap Probe/Nothing\n", 2, "line 2"},
        {"scene Probe\nquit\nfly away\n", 0, ""},
        {"clock set \"2026-01-01 25:00:00\"\n", 2, "clock set"},
        {"scene Probe\nshow\n", 2, "usage: show PATH"},
        {"scene Probe\nhide Probe/Missing\n", 2, "no object"},
    };
    // A new app for each case keeps an earlier Add from changing a later count.
    for (const auto& c : cases) {
        TestApp app;
        auto run = RunScript(app, c.script);
        EXPECT_EQ(run.status, c.status) << c.script << run.err;
        // An empty message is found in any text, so the cases with status 0 check the status
        // alone.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << run.err;
    }
}

TEST(DriverTest, ShowAndHideSwitchObjectsAsAButtonWould) {
    TestApp app;
    auto run = RunScript(
        app, "scene Probe\nframes 1\nhide Probe/Shown\ndump Probe/Shown\nshow Probe/Shown\ndump Probe/Shown\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<bool> activeInTurn;
    // Lines for other objects are dropped, which leaves one flag per dump in script order.
    for (std::string line; std::getline(lines, line);)
        if (auto object = ParseJson(line); object && (*object)["path"] == "Probe/Shown")
            activeInTurn.push_back((*object)["active"]);
    EXPECT_EQ(activeInTurn, (std::vector<bool>{false, true}));
}

TEST(DriverTest, PrefsAndClockCommands) {
    TestApp app;
    auto run = RunScript(app, "prefs set Coins int 40\nprefs set Name string \"Mo Mo\"\nprefs\nclock +3600\nwait 2\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The whole output must parse as one JSON value, so the other commands here may print nothing.
    auto prefs = ParseJson(run.out);
    ASSERT_TRUE(prefs);
    EXPECT_EQ((*prefs)["Coins"], 40);
    EXPECT_EQ((*prefs)["Name"], "Mo Mo");
    // Both clock and wait move the local time: 12:00:00 plus 3600 s plus 2 s gives 13:00:02.
    EXPECT_EQ(FormatIsoLocalTime(app->localClock().Now()), "2026-03-14 13:00:02");
}

TEST(ScriptLineTest, SplitsWordsAndQuotes) {
    EXPECT_EQ(*SplitScriptLine("call  A/B  T.Op \"x y\" 3"),
              (std::vector<std::string>{"call", "A/B", "T.Op", "x y", "3"}));
    EXPECT_EQ(*SplitScriptLine("type \"say \\\"hi\\\"\""), (std::vector<std::string>{"type", "say \"hi\""}));
    EXPECT_EQ(*SplitScriptLine("x \"\""), (std::vector<std::string>{"x", ""}));
    // An open quote gives no word list at all, while the closed empty pair above gives an empty
    // word.
    EXPECT_FALSE(SplitScriptLine("type \"open"));
}

}  // namespace
}  // namespace tw::testing
