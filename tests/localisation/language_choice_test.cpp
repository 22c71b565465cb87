// Choosing the language in the real scenes: the first-run screen with the device's language
// chosen, the second start, names that are no language, and when the change is announced.
#include <gtest/gtest.h>

#include "localisation/first_time_translation.h"
#include "localisation/languages.h"
#include "localisation/scene_texts.h"
#include "localisation/text_objects.h"
#include "platform/prefs/preferences.h"
#include "support/game_run.h"

namespace tw::testing {
namespace {

constexpr const char* kLanguageScreen = "Canvas/UI/LanguageSelectScreen";
constexpr const char* kTeamButton = "Canvas/UI/OurTeamButton";
constexpr const char* kBuyTitle = "Canvas/UI/ShowBuyOutfit/Panel/Title";
constexpr int kLoaded = 3;  // frames from a request to the texts on screen

// Reads the language's table directly, not through the store under test, so a label is compared
// with an independent source. A missing key fails the test and yields an empty text, since an
// ASSERT can't be used in a function that returns a value.
std::string TextOf(Application& app, Languages language, std::string_view key) {
    const std::string* text = SceneTextTable(app, LanguageName(language)).Find(key);
    EXPECT_NE(text, nullptr) << key;
    return text ? *text : std::string();
}

FirstTimeTranslation& FirstRunScreen(GameRun& run) {
    return *run.Object("Canvas/UI/FirstTimeTranslation").GetComponent<FirstTimeTranslation>();
}

TEST(LanguageChoice, FirstRunChoosesTheDevicesLanguageAndSpeaksItEverywhere) {
    struct Case {
        const char* system;
        Languages chosen;
        const char* title;
        const char* ok;
    };
    // The device may give a bare code or one with region and encoding; "it" and "pt_BR.UTF-8" are
    // both understood. French and the unknown "xx" fall back to English.
    for (const Case& c : {Case{"it", Languages::italian, "Scegli la tua Lingua", "Questo!"},
                          Case{"pt_BR.UTF-8", Languages::portuguese, "Escolha sua Linguagem", "É esta!"},
                          Case{"es_ES.UTF-8", Languages::spanish, "Elige tu idioma", "Éste!"},
                          Case{"ja_JP.UTF-8", Languages::japanese, "言語を選んでください", "これです!"},
                          Case{"ko", Languages::korean, "언어를 선택하세요", "이 하나!"},
                          Case{"en_GB.UTF-8", Languages::english, "Choose your language", "This one!"},
                          Case{"fr_FR.UTF-8", Languages::english, "Choose your language", "This one!"},
                          Case{"xx", Languages::english, "Choose your language", "This one!"}}) {
        SCOPED_TRACE(c.system);
        GameRun run(c.system);
        run.Load("Play");
        // A single frame is enough for the title and the button of this screen, which must not
        // wait for the language's table. The other labels get their texts only after the longer
        // wait below.
        run.Frames(1);
        EXPECT_TRUE(run.Object(kLanguageScreen).activeSelf());
        EXPECT_EQ(run.app().prefs().GetString("WichLanguage"), LanguageName(c.chosen)) << "stored before any tap";
        EXPECT_EQ(FirstRunScreen(run).titleText->text, c.title);
        EXPECT_EQ(FirstRunScreen(run).okText->text, c.ok);

        run.Frames(kLoaded);
        EXPECT_EQ(run.translation().current(), c.chosen);
        EXPECT_EQ(run.TextAt(kTeamButton), TextOf(run.app(), c.chosen, "ourTeam_TEXT"));
        // Nothing is chosen again here: the second scene has to pick up the language from the
        // first.
        run.Load("Studio");
        run.Frames(kLoaded);
        EXPECT_EQ(run.TextAt(kBuyTitle), TextOf(run.app(), c.chosen, "buyWindow_TEXT"));
        EXPECT_EQ(run.TextAt("Canvas/UI/ViewButtons/ResetButton/Caption"),
                  TextOf(run.app(), c.chosen, "button_Reset_TEXT"));
    }
}

TEST(LanguageChoice, APickedLanguageIsShownAtOnceAndKeptForTheNextStart) {
    GameRun run("it");
    run.Load("Play");
    run.Frames(200);  // past the loading screen
    // The pick differs from the device's Italian, so none of the checks below can pass on the
    // device's language alone.
    run.TapOn(std::string(kLanguageScreen) + "/Panel/japanese");
    run.Frames(1);
    // Stored by the tap on the language itself; the OK button only closes the screen.
    EXPECT_EQ(run.app().prefs().GetString("WichLanguage"), "japanese");
    EXPECT_EQ(FirstRunScreen(run).titleText->text, "言語を選んでください");
    EXPECT_FALSE(run.Object("Canvas/UI/NewsScreen").activeSelf()) << "the language comes first";
    run.TapOn(std::string(kLanguageScreen) + "/Panel/OkButton");
    run.Frames(30);
    EXPECT_FALSE(run.Object(kLanguageScreen).activeSelf());
    EXPECT_TRUE(run.Object("Canvas/UI/NewsScreen").activeSelf()) << "then the news";
    EXPECT_EQ(run.TextAt(kTeamButton), TextOf(run.app(), Languages::japanese, "ourTeam_TEXT"));

    run.Restart();
    run.Load("Play");
    run.Frames(1);
    EXPECT_FALSE(run.Object(kLanguageScreen).activeSelf()) << "asked once only";
    run.Frames(kLoaded);
    // The stored choice must win over the device's language at the second start.
    EXPECT_TRUE(run.translation().isJapanese);
    EXPECT_EQ(run.TextAt(kTeamButton), TextOf(run.app(), Languages::japanese, "ourTeam_TEXT"));
}

TEST(LanguageChoice, ANameThatIsNoLanguageChangesNothing) {
    // Names are matched exactly: a capital, a trailing space or an empty name is as unknown as an
    // invented one.
    for (const char* name : {"English", "ITALIAN", "", "klingon", "english "}) {
        SCOPED_TRACE(name);
        GameRun run("it");
        run.Load("Play");
        // The Italian texts must be in and announced before the subscription below, or that first
        // event would be counted as well.
        run.Frames(kLoaded);
        int events = 0;
        run.translation().onLanguageChange.Subscribe([&](Component*, const LanguageChange&) { ++events; });
        run.translation().ChangeChoosenLanguage(name);
        run.Frames(kLoaded);
        EXPECT_EQ(events, 0);
        EXPECT_EQ(run.app().prefs().GetString("WichLanguage"), "italian");
        // After an unknown name the store has no current language, yet the stored preference, the
        // labels and the texts all remain Italian.
        EXPECT_EQ(run.translation().current(), std::nullopt) << "the flags are cleared";
        EXPECT_EQ(run.TextAt(kTeamButton), TextOf(run.app(), Languages::italian, "ourTeam_TEXT"));
        EXPECT_EQ(run.translation().GetText("ourTeam_TEXT"), TextOf(run.app(), Languages::italian, "ourTeam_TEXT"));
    }
}

// The fields are filled on one frame and the event follows on the next, once per load; of two
// loads asked for together the second's texts stay.
TEST(LanguageChoice, EachCompletedLoadIsAnnouncedOnceOneFrameAfterTheTexts) {
    GameRun run("en");
    run.Load("Play");
    // Lets the first load finish, so its event is over before anyone listens.
    run.Frames(kLoaded);
    TranslationHandler& store = run.translation();
    std::vector<long long> eventFrames;
    std::vector<std::string> types;
    store.onLanguageChange.Subscribe([&](Component* sender, const LanguageChange& e) {
        EXPECT_EQ(sender, &store);
        eventFrames.push_back(run.app().clock().frameCount);
        types.push_back(e.type);
    });

    const std::string korean = TextOf(run.app(), Languages::korean, "ourTeam_TEXT");
    store.ChangeChoosenLanguage("korean");
    // -1 means the Korean text has not been seen yet. The check for a negative value in the loop
    // keeps the first frame it appears on, not the last.
    long long filled = -1;
    for (int frame = 0; frame < 8; ++frame) {
        run.Frames(1);
        if (filled < 0 && store.GetText("ourTeam_TEXT") == korean) {
            filled = run.app().clock().frameCount;
            EXPECT_TRUE(eventFrames.empty()) << "the event waits a frame";
        }
    }
    ASSERT_GE(filled, 0);
    ASSERT_EQ(eventFrames.size(), 1u);
    // If the text is first seen on frame 10, the event must carry frame 11.
    EXPECT_EQ(eventFrames[0], filled + 1);
    EXPECT_EQ(types[0], "");

    // Both are asked for without a frame between them. The first is not dropped: the count of
    // three below is one event for Korean and one for each of these. Only the texts and flags of
    // the later request remain.
    store.ChangeChoosenLanguage("spanish");
    store.ChangeChoosenLanguage("japanese");
    run.Frames(8);
    EXPECT_EQ(eventFrames.size(), 3u);
    EXPECT_TRUE(store.isJapanese);
    EXPECT_EQ(store.GetText("ourTeam_TEXT"), TextOf(run.app(), Languages::japanese, "ourTeam_TEXT"));
}

TEST(LanguageChoice, TheStoreShowsItsFlagsAndEveryTextNullUntilApplied) {
    GameRun run("en");
    run.Load("Play");
    // Inspected before any frame has run: the flags are already listed, and the texts are present
    // as null rather than absent.
    Json state;
    run.translation().Inspect(state);
    for (const char* flag : {"isEnglish", "isPortuguese", "isSpanish", "isItalian", "isJapanese", "isKorean"})
        EXPECT_TRUE(state.contains(flag)) << flag;
    EXPECT_TRUE(state["ourTeam_TEXT"].is_null());
    EXPECT_TRUE(state["youWon_Text"].is_null());
    run.Frames(kLoaded);
    // Starts from an empty object, so nothing from the first inspection can satisfy the checks
    // below.
    state = Json();
    run.translation().Inspect(state);
    EXPECT_EQ(state["isEnglish"], true);
    EXPECT_EQ(state["ourTeam_TEXT"], "Our team");
}

}  // namespace
}  // namespace tw::testing
