// Switching language with the settings window's buttons: every open screen speaks the new
// language at once, in every language, and a file that lacks a text follows the rules of the
// screen that shows it.
#include <gtest/gtest.h>

#include "localisation/languages.h"
#include "localisation/scene_texts.h"
#include "platform/storage/files.h"
#include "support/game_run.h"

namespace tw::testing {
namespace {

constexpr int kLoaded = 3;  // frames from a tap to the texts on screen

struct Label {
    const char* path;
    const char* key;
};

// A label of each kind of binding: the settings window, the start screen, the tutorial and a
// speech balloon's buttons (under "Canvas/SpawnCopies/SpeechBalloon").
constexpr Label kSettingsLabels[] = {
    {"Canvas/UI/ConfigMenu/Panel/Title", "title_ConfigurationMenu"},
    {"Canvas/UI/ConfigMenu/Panel/SoundLabel", "soundTitle_ConfigurationMenu"},
    {"Canvas/UI/ConfigMenu/Panel/DoneButton", "done_ConfigurationMenu"},
};
constexpr Label kStartLabels[] = {
    {"Canvas/UI/OurTeamButton", "ourTeam_TEXT"},
    {"Canvas/UI/TouchTheButton", "touchTheButton_TEXT"},
    {"Canvas/UI/NewsScreen/Panel/news_TEXT", "news_TEXT"},
    {"Canvas/UI/NewsScreen/Panel/DontShowAgainRow/dontShowAgain_TEXT", "dontShowAgain_TEXT"},
    {"Canvas/UI/StudioButton", "button_Play_TEXT"},
};
constexpr Label kStudioLabels[] = {
    {"Canvas/UI/TutorialWindow/Panel/Title", "tutorialText_Title"},
    {"Canvas/UI/TutorialWindow/Panel/Page1/tutorialText_2_PAGE1", "tutorialText_2_PAGE1"},
    {"Canvas/UI/TutorialWindow/Panel/Page4/tutorialText_4_PAGE4", "tutorialText_4_PAGE4"},
    {"Canvas/UI/ShowBuyOutfit/Panel/Title", "buyWindow_TEXT"},
    {"Canvas/UI/Gallery/Panel/Title", "galleryTitle_TEXT"},
    {"Canvas/UI/CaptureButtons/PhotoButton/Caption", "button_Screenshot_TEXT"},
    {"Canvas/UI/TasksButton/Caption", "tasksButton"},
    {"Canvas/UI/WheelButton/Caption", "wheelButton"},
    {"Canvas/SpawnCopies/SpeechBalloon/Flip", "fliSide_SpeechBalloon"},
    {"Canvas/SpawnCopies/SpeechBalloon/ChangeText", "changeText_SpeechBalloon"},
};

void ExpectSpoken(GameRun& run, Languages language, std::span<const Label> labels) {
    const TextTable& table = SceneTextTable(run.app(), LanguageName(language));
    for (const Label& label : labels) {
        const std::string* text = table.Find(label.key);
        ASSERT_NE(text, nullptr) << label.key;
        EXPECT_EQ(run.TextAt(label.path), *text) << LanguageName(language) << ": " << label.path;
    }
}

void SwitchInTheSettings(GameRun& run, Languages language) {
    run.TapOn("Canvas/UI/ConfigMenu/Panel/Languages/" + std::string(LanguageName(language)));
    run.Frames(kLoaded);
}

// Past the loading screen with the settings open; on the start screen the news stays open under
// it, in the studio the tutorial and the update's gift, and a speech balloon is placed.
void OpenTheSettings(GameRun& run, const std::string& scene) {
    run.Load(scene);
    run.Frames(200);
    if (scene == "Studio") {
        run.PlaceSpeechBalloon();
        run.Object("Canvas/UI/TutorialWindow").SetActive(false);
        run.Object("Canvas/UI/UpdateRewardWindow").SetActive(false);
        run.Object("Canvas/UI/GenderChooseScreen").SetActive(false);
    } else {
        run.Object("Canvas/UI/LanguageSelectScreen").SetActive(false);
        run.Frames(1);  // the news follow the language screen
        run.Object("Canvas/UI/NewsScreen").SetActive(false);
    }
    run.TapOn("Canvas/UI/ConfigButton");
    run.Frames(30);
}

TEST(LanguageSwitch, EveryOpenScreenSpeaksTheNewLanguageAtOnce) {
    for (const char* scene : {"Play", "Studio"}) {
        SCOPED_TRACE(scene);
        GameRun run("en");
        OpenTheSettings(run, scene);
        ExpectSpoken(run, Languages::english, kSettingsLabels);
        // Round the six and back, so that each language follows a different one.
        for (Languages language : {Languages::portuguese, Languages::spanish, Languages::italian, Languages::japanese,
                                   Languages::korean, Languages::english}) {
            SwitchInTheSettings(run, language);
            EXPECT_EQ(run.app().prefs().GetString("WichLanguage"), LanguageName(language));
            ExpectSpoken(run, language, kSettingsLabels);
            for (Languages other : kAllLanguages)
                EXPECT_EQ(
                    run.Object("Canvas/UI/ConfigMenu/Panel/Languages/" + std::string(LanguageName(other)) + "/Selected")
                        .activeSelf(),
                    other == language)
                    << "the mark of " << LanguageName(other);
            if (std::string(scene) == "Play")
                ExpectSpoken(run, language, kStartLabels);
            else
                ExpectSpoken(run, language, kStudioLabels);
        }
    }
}

// A window never opened before a switch speaks the new language when it first opens, the
// texts its component sets as it opens included.
TEST(LanguageSwitch, AWindowOpenedAfterASwitchSpeaksTheNewLanguage) {
    GameRun run("en");
    OpenTheSettings(run, "Studio");
    SwitchInTheSettings(run, Languages::korean);
    run.Object("Canvas/UI/ConfigMenu").SetActive(false);
    run.Object("Canvas/UI/WheelWindow").SetActive(true);
    run.Frames(2);
    constexpr Label kWheel[] = {{"Canvas/UI/WheelWindow/Panel/Title", "wheelTitle"},
                                {"Canvas/UI/WheelWindow/Panel/SpinButton", "spinTheWheel_Text"}};
    ExpectSpoken(run, Languages::korean, kWheel);

    run.Object("Canvas/UI/WheelWindow").SetActive(false);
    run.Object("Canvas/UI/TasksWindow").SetActive(true);
    run.Frames(2);
    constexpr Label kTasks[] = {{"Canvas/UI/TasksWindow/Panel/Title", "tutorialTitle"},
                                {"Canvas/UI/TasksWindow/Panel/buy1Outfit/Caption", "buy1OutfitText"},
                                {"Canvas/UI/TasksWindow/Panel/buy1Outfit/Claim", "claimTexts"}};
    ExpectSpoken(run, Languages::korean, kTasks);
}

// Language files of the test's own: Italian without some texts.
struct DataWithoutTexts {
    TempFolder folder;
    std::filesystem::path data = folder.path() / "data";

    explicit DataWithoutTexts(std::initializer_list<const char*> missing) {
        const std::filesystem::path shipped = TestOptions(folder.path()).paths.data;
        std::filesystem::copy(shipped, data, std::filesystem::copy_options::recursive);
        const auto file = data / "localisation" / "italian.json";
        Json italian = *ParseJson(*ReadFileText(file));
        for (const char* key : missing) italian.erase(key);
        WriteFileAtomic(file, italian.dump(4));
    }
};

// The start screen's team label empties when the language has no text for it, the news and its
// "don't show again" keep what they showed, the settings keep theirs; a text no screen owns
// (the studio button's caption) shows in English.
TEST(LanguageSwitch, AMissingTextEmptiesOrKeepsItsLabelAsItsScreenSays) {
    DataWithoutTexts data(
        {"ourTeam_TEXT", "news_TEXT", "dontShowAgain_TEXT", "title_ConfigurationMenu", "button_Play_TEXT"});
    GameRun run("en", data.data);
    OpenTheSettings(run, "Play");
    LogCapture log(run.app().log());
    SwitchInTheSettings(run, Languages::italian);

    const TextTable& english = SceneTextTable(run.app(), "english");
    EXPECT_EQ(run.TextAt("Canvas/UI/OurTeamButton"), "");
    EXPECT_EQ(run.TextAt("Canvas/UI/NewsScreen/Panel/news_TEXT"), *english.Find("news_TEXT"));
    EXPECT_EQ(run.TextAt("Canvas/UI/NewsScreen/Panel/DontShowAgainRow/dontShowAgain_TEXT"),
              *english.Find("dontShowAgain_TEXT"));
    EXPECT_EQ(run.TextAt("Canvas/UI/ConfigMenu/Panel/Title"), *english.Find("title_ConfigurationMenu"));
    EXPECT_EQ(run.TextAt("Canvas/UI/StudioButton"), *english.Find("button_Play_TEXT"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No italian text for \"button_Play_TEXT\""));
    EXPECT_EQ(run.TextAt("Canvas/UI/TouchTheButton"),
              *SceneTextTable(run.app(), "italian").Find("touchTheButton_TEXT"));
    EXPECT_FALSE(run.translation().GetText("ourTeam_TEXT").has_value());
}

}  // namespace
}  // namespace tw::testing
