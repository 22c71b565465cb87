/*
 * Runs short text scripts through the automation driver, with string streams in place of a
 * console, and checks the exit status, the error text and the picture written. One test plays a
 * whole session in which each expect line checks the command before it; the other makes sure that
 * a wrongly used command ends its script with status 2 and a helpful message.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/automation/driver.h"
#include "platform/render/png_codec.h"
#include "support/showcase_app.h"

namespace tw::testing {
namespace {

struct DriverRun {
    int status;
    std::string out, err;
};

// Builds a new driver for each call, but the app is the caller's and keeps its state from one
// script to the next.
DriverRun RunScript(Application& app, const std::string& script) {
    std::ostringstream out, err;
    AutomationDriver driver(app, out, err);
    std::istringstream in(script);
    const int status = driver.Run(in);
    return {status, out.str(), err.str()};
}

class DriverCommandsTest : public ::testing::Test {
protected:
    ShowcaseApp app;
};

TEST_F(DriverCommandsTest, TapDragTypeAndKeyGoThroughTheRouting) {
    const auto shot = app.folder.path() / "shot.png";
    // The order matters. The 400 pixel drag pushes the handle to the end of its track, so the
    // slider reads 1; dragging it onto the slider's own centre then gives 0.5. After the back key
    // the typed text must still be there.
    const DriverRun run = RunScript(*app,
                                    "scene Showcase\n"
                                    "tap Canvas/Toggle/Background\n"
                                    "expect Canvas/Toggle Toggle.isOn false\n"
                                    "tap Canvas/InputField\n"
                                    "type \"Ana ♡ 민지\"\n"
                                    "key back\n"
                                    "expect Canvas/InputField InputField.text \"Ana ♡ 민지\"\n"
                                    "drag \"Canvas/Slider/Handle Slide Area/Handle\" 400 0 8\n"
                                    "expect Canvas/Slider Slider.value 1\n"
                                    "drag-to \"Canvas/Slider/Handle Slide Area/Handle\" Canvas/Slider 8\n"
                                    "expect Canvas/Slider Slider.value 0.5\n"
                                    "flick Canvas/ScrollView 0 300 3\n"
                                    "wait 1\n"
                                    "expect Canvas/ScrollView ScrollRect.verticalNormalizedPosition 0\n"
                                    "shot " +
                                        shot.string() + "\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // Loading the file back shows that the shot is a readable PNG and has the size of the screen.
    auto picture = LoadPngFile(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 540);
    EXPECT_EQ(picture->height, 960);
}

TEST_F(DriverCommandsTest, BadUsesStopTheScript) {
    // Each pair is a faulty line and a piece of the message it must cause: an unknown path, a word
    // where a number belongs, zero steps, or missing arguments.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Nowhere\n", "no object"},         {"drag Canvas/Title x 3\n", "numbers"},
        {"drag Canvas/Title 1 2 0\n", "STEPS"}, {"flick Canvas/Title 1\n", "usage: flick PATH DX DY"},
        {"key home\n", "usage: key back"},      {"shot\n", "usage: shot FILE"},
    };
    for (const auto& [script, message] : cases) {
        // The scene is loaded first, so paths such as Canvas/Title exist and the error comes from
        // the line being tried.
        const DriverRun run = RunScript(*app, std::string("scene Showcase\n") + script);
        EXPECT_EQ(run.status, 2) << script;
        EXPECT_NE(run.err.find(message), std::string::npos) << script << run.err;
    }
}

}  // namespace
}  // namespace tw::testing
