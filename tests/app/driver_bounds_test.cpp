// The driver and the command line refuse what they cannot carry out, with a clear message:
// numbers out of range or not finite, a malformed screen size, a huge bad line.
#include <gtest/gtest.h>

#include <sstream>

#include "app/application_setup.h"
#include "app/command_line.h"
#include "platform/automation/driver.h"
#include "platform/automation/script_number.h"
#include "support/temp_app.h"

namespace tw::testing {
namespace {

// The status a script ended with and what it wrote as errors; its normal output is not kept.
struct DriverRun {
    int status;
    std::string err;
};

// Builds a new app for each call, so a scene opened by one script cannot carry over into the next.
DriverRun RunDriver(const std::string& script) {
    TestApp app;
    SetUpApplication(*app);
    std::istringstream in(script);
    std::ostringstream out, err;
    AutomationDriver driver(*app, out, err);
    const int status = driver.Run(in);
    return {status, err.str()};
}

TEST(DriverBounds, NumbersOutOfRangeOrNotFiniteStopTheScriptNamingTheLine) {
    const char* lines[] = {
        "frames 1e20",
        "frames 2592001",
        "frames 1.5",
        "frames nan",
        "wait 1e300",
        "wait 1e9",
        "wait inf",
        "wait -1",
        "clock +1e300",
        "clock -inf",
        "prefs set k float 1e308",
        "prefs set k float nan",
        "prefs set k int 99999999999",
        "drag Probe 1e300 0",
        "flick Probe 0 -inf",
        "drag Probe 5 5 1e12",
    };
    for (const char* line : lines) {
        const auto run = RunDriver(std::string("scene Probe\n") + line + "\nframes 1\n");
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_NE(run.err.find(std::string("line 2: ") + line), std::string::npos) << run.err;
    }
    EXPECT_EQ(RunDriver("scene Probe\nframes 2\nwait 0.5\nclock +86400\nquit\n").status, 0);
    // The list above refuses 2592001 and this accepts 2592000, which fixes the limit from both
    // sides.
    EXPECT_EQ(ScriptWholeNumber("2592000", 0, 2592000), 2592000);  // the largest frame count, not run here
}

// Ten million characters go in, but the message keeps only the first 200 and "...", and the whole
// error output stays below 600.
TEST(DriverBounds, AHugeBadLineIsShownOnceAndCut) {
    const std::string word(10'000'000, 'x');
    const auto run = RunDriver("scene Probe\n" + word + "\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_LT(run.err.size(), 600u) << run.err.substr(0, 600);
    EXPECT_NE(run.err.find("line 2: " + std::string(200, 'x') + "..."), std::string::npos);
}

// The cases hold the edges: 64x4096 passes, while a width of 63 or a height of 4097 fails. Signs,
// spaces, a capital X and a third number are refused too, as is 99999999999, which does not fit a
// 32-bit integer.
TEST(CommandLine, ScreenSizesParseStrictly) {
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"540x960", true},   {"64x4096", true},          {"540x960x3", false}, {"540", false},    {"x960", false},
        {"540x", false},     {"+540x960", false},        {"540 x960", false},  {"63x960", false}, {"540x4097", false},
        {"-540x960", false}, {"99999999999x960", false}, {"540X960", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseScreenSize(c.text).has_value(), c.ok) << c.text;
    std::string error;
    EXPECT_FALSE(ParseCommandLine({"--screen", "540x960x3"}, error));
    EXPECT_NE(error.find("--screen"), std::string::npos);
    const auto parsed = ParseCommandLine({"--headless", "--screen", "720x1280"}, error);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->options.screenWidth, 720);
    EXPECT_EQ(parsed->options.screenHeight, 1280);
}

}  // namespace
}  // namespace tw::testing
