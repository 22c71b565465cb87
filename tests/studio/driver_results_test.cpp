// What scripts read from the driver in the Studio: an operation's answer and where objects sit.
#include <sstream>

#include "platform/automation/driver.h"
#include "support/saved_studio.h"

namespace tw::test {
namespace {

// Feeds a short script to an AutomationDriver and checks the JSON lines it prints against the
// state of a live studio. RunLines gives the driver string streams, expects an exit code of 0 with
// the error text as the failure message, and keeps only the output lines that parse as JSON, so
// other output is dropped. The test saves character 1 first, so that the scripted calls have a
// record to answer from.
std::vector<Json> RunLines(Application& app, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    AutomationDriver driver(app, out, err);
    EXPECT_EQ(driver.Run(in), 0) << err.str();
    std::vector<Json> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);)
        if (auto json = ParseJson(line)) lines.push_back(*json);
    return lines;
}

TEST(DriverResults, ACallPrintsWhatTheOperationAnswersAndDumpsShowTransforms) {
    SavedStudio studio;
    studio.OpenPresetList();
    studio.SaveCharacter();
    const auto lines = RunLines(studio.app(),
                                "call TamagoHandler SavePresets.ReturnOutfits 1 false\n"
                                "call TamagoHandler SavePresets.ReturnOutfits 9 false\n"
                                "call TamagoHandler SavePresets.AddPreset\n"
                                "dump Canvas/UI/ShowPresetsButton\n");
    ASSERT_EQ(lines.size(), 4u);  // two answers, the button and its caption; the add answers nothing
    EXPECT_EQ(lines[0]["call"], "SavePresets.ReturnOutfits");
    EXPECT_EQ(lines[0]["result"], studio.presets().ReturnOutfits(1, false));
    // Number 9 was never saved: the call still prints its line, with an empty string as the
    // result.
    EXPECT_EQ(lines[1]["result"], "");
    EXPECT_EQ(lines[2]["path"], "Canvas/UI/ShowPresetsButton");
    const Json& transform = lines[2]["transform"];
    EXPECT_EQ(transform["scale"], Json::array({1.0, 1.0, 1.0}));
    EXPECT_EQ(transform["rotation"], Json::array({0.0, 0.0, 0.0}));
    EXPECT_EQ(transform["position"].size(), 3u);
    EXPECT_GT(lines[2]["transform"]["position"][1].get<double>(), -960.0);
}

}  // namespace
}  // namespace tw::test
