// The start screen driven through taps, as a player does: the loading screen, the news
// screen, the settings' sound switch across a restart, and the way into the studio.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/application_setup.h"
#include "platform/audio/audio_source.h"
#include "platform/automation/driver.h"
#include "shell/animate_window.h"
#include "support/temp_app.h"

namespace tw::testing {
namespace {

// Plays scripts of taps, keys and waits against the start scene, then looks at the objects and
// prefs they leave behind. Each Drive call makes a new driver on the same application, so a later
// script goes on from the scene and time where the earlier one stopped. After Restart the
// application has to be set up again and the next script has to load its scene anew; what that
// start shows then depends on what was saved.
struct PlaySceneTest : ::testing::Test {
    TestApp app;

    PlaySceneTest() { SetUpApplication(*app); }
    void Restart() {
        app.Restart();
        SetUpApplication(*app);
    }
    // Runs driver lines; the status and what the driver wrote.
    int Drive(const std::string& script, std::string* output = nullptr) {
        std::ostringstream out, err;
        AutomationDriver driver(*app, out, err);
        std::istringstream lines(script);
        const int status = driver.Run(lines);
        // Output and errors are joined so that a failed assertion can print both.
        if (output) *output = out.str() + err.str();
        return status;
    }
    SceneObject& Find(const std::string& path) {
        SceneObject* object = app->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
};

// The first start asks for the language before the news; confirming closes the language screen.
constexpr const char* kPastTheLoadingScreen =
    "scene Play\nwait 6\ntap Canvas/UI/LanguageSelectScreen/Panel/OkButton\nwait 1\n";

TEST_F(PlaySceneTest, StudioButtonLoadsTheStudioOnceTheLoadingScreenIsGone) {
    std::string log;
    // The tap counts as a carried out command, hence status 0, but it has no effect on the covered
    // button.
    ASSERT_EQ(Drive("scene Play\nwait 1\ntap Canvas/UI/StudioButton\nframes 2\n", &log), 0) << log;
    EXPECT_EQ(app->currentScene(), "Play") << "the loading screen covers the start";
    // With the 1 s above this makes about 6 s, the same wait as in kPastTheLoadingScreen. Each
    // window then gets 1 s to close before the next tap.
    ASSERT_EQ(Drive("wait 5\ntap Canvas/UI/LanguageSelectScreen/Panel/OkButton\nwait 1\ntap "
                    "Canvas/UI/NewsScreen/Panel/OkButton\nwait 1\ntap Canvas/UI/StudioButton\nframes 2\n",
                    &log),
              0)
        << log;
    EXPECT_EQ(app->currentScene(), "Studio");
    EXPECT_NE(app->Find("TamagoHandler"), nullptr);
}

TEST_F(PlaySceneTest, LoadingScreenClosesAndNewsScreenOpensAtTheFirstStart) {
    ASSERT_EQ(Drive(kPastTheLoadingScreen), 0);
    EXPECT_FALSE(Find("LoadingCanvas/LoadingScreen").activeSelf());
    EXPECT_TRUE(Find("Canvas/UI/NewsScreen").activeSelf());
}

// Back on the start screen from the studio, the player is not shown the news again; the next
// start shows them once more.
TEST_F(PlaySceneTest, NewsScreenShowsOncePerStart) {
    std::string log;
    ASSERT_EQ(Drive(std::string(kPastTheLoadingScreen) + "tap Canvas/UI/NewsScreen/Panel/OkButton\nwait 1\n"
                                                         "tap Canvas/UI/StudioButton\nwait 2\nscene Play\nwait 6\n",
                    &log),
              0)
        << log;
    EXPECT_EQ(app->currentScene(), "Play");
    EXPECT_FALSE(Find("Canvas/UI/NewsScreen").activeSelf());
    Restart();
    ASSERT_EQ(Drive("scene Play\nwait 6\n"), 0);
    EXPECT_TRUE(Find("Canvas/UI/NewsScreen").activeSelf());
}

TEST_F(PlaySceneTest, SoundSwitchMutesTheMusicAndStaysMutedAfterARestart) {
    std::string log;
    ASSERT_EQ(Drive(std::string(kPastTheLoadingScreen) + "tap Canvas/UI/NewsScreen/Panel/OkButton\nwait 1\n"
                                                         "tap Canvas/UI/ConfigButton\nwait 1\n"
                                                         "tap Canvas/UI/ConfigMenu/Panel/SoundButton\nframes 2\n",
                    &log),
              0)
        << log;
    EXPECT_EQ(app->prefs().GetInt("isSoundMute"), 1);
    EXPECT_TRUE(Find("EventHandler").GetComponent<AudioSource>()->mute());
    EXPECT_FALSE(Find("Canvas/UI/ConfigMenu/Panel/SoundButton/SoundOn").activeSelf());

    Restart();
    // Two frames are enough here: the saved mute has to apply when the scene starts, not once the
    // loading screen has gone.
    ASSERT_EQ(Drive("scene Play\nframes 2\n"), 0);
    EXPECT_TRUE(Find("EventHandler").GetComponent<AudioSource>()->mute());
    // The click has an AudioSource of its own, so the switch must reach it as well as the music.
    EXPECT_TRUE(Find("EventHandler/Sounds/Click").GetComponent<AudioSource>()->mute());
    EXPECT_FALSE(Find("Canvas/UI/ConfigMenu/Panel/SoundButton/SoundOn").activeSelf());
}

TEST_F(PlaySceneTest, BackKeyClosesTheOpenWindow) {
    ASSERT_EQ(Drive(std::string(kPastTheLoadingScreen) + "key back\nframes 2\n"), 0);
    AnimateWindow* news = Find("Canvas/UI/NewsScreen").GetComponent<AnimateWindow>();
    // The window closes over time, so the flag is checked first and the inactive object only after
    // another second. The second back key meets a window already on its way out and must not keep
    // it open.
    EXPECT_TRUE(news->closing);
    ASSERT_EQ(Drive("key back\nwait 1\n"), 0);
    EXPECT_FALSE(Find("Canvas/UI/NewsScreen").activeSelf());
}

// A player who declined the news sees them once at the first start after an update, on the
// start screen itself (the studio need not be visited), and not again at the same version.
TEST_F(PlaySceneTest, NewsScreenShowsOnceAfterAnUpdateThoughDeclined) {
    ASSERT_EQ(
        Drive(std::string(kPastTheLoadingScreen) + "tap Canvas/UI/NewsScreen/Panel/DontShowAgainRow/DontShowAgain\n"
                                                   "tap Canvas/UI/NewsScreen/Panel/OkButton\nwait 1\n"),
        0);
    struct Start {
        const char* version;
        bool newsShown;
    };
    // Each start takes its options from the one before. The empty version leaves the current one,
    // so the declined news stay shut; 99.0.0 counts as an update and opens them; the third start
    // already knows 99.0.0 and keeps them shut.
    for (const Start& start : {Start{"", false}, Start{"99.0.0", true}, Start{"99.0.0", false}}) {
        // This has to be a copy taken now, because the application it comes from is destroyed
        // before its successor is made.
        AppOptions options = app->options();
        if (*start.version) options.appVersion = start.version;
        app.app.reset();
        app.app = std::make_unique<Application>(options);
        SetUpApplication(*app);
        ASSERT_EQ(Drive("scene Play\nwait 6\n"), 0);
        EXPECT_EQ(Find("Canvas/UI/NewsScreen").activeSelf(), start.newsShown) << "version " << start.version;
    }
}

TEST_F(PlaySceneTest, NewsScreenStaysClosedOnceTheToggleIsTicked) {
    std::string log;
    ASSERT_EQ(
        Drive(std::string(kPastTheLoadingScreen) + "tap Canvas/UI/NewsScreen/Panel/DontShowAgainRow/DontShowAgain\n"
                                                   "tap Canvas/UI/NewsScreen/Panel/OkButton\nwait 1\n",
              &log),
        0)
        << log;
    // The tick is stored as a pref, which lets it outlast the restart below.
    EXPECT_EQ(app->prefs().GetInt("dontShowNewsScreenAgain"), 1);
    Restart();
    ASSERT_EQ(Drive(kPastTheLoadingScreen), 0);
    EXPECT_FALSE(Find("Canvas/UI/NewsScreen").activeSelf());
}

}  // namespace
}  // namespace tw::testing
