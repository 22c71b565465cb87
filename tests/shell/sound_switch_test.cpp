// The sound switch: the stored state at the first and later starts, one event per press,
// the pressed button's icon.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/event_system.h"
#include "shell/mute_game_sound.h"
#include "shell_fixture.h"

namespace tw::testing {
namespace {

using ::testing::ElementsAre;

struct SoundSwitchTest : ShellTest {
    MuteGameSound& MakeSwitch() {
        auto& sound = app->CreateObject("Sounds").AddComponent<MuteGameSound>();
        app->Step();  // first active
        return sound;
    }
};

TEST_F(SoundSwitchTest, FirstStartStoresSoundOn) {
    MuteGameSound& sound = MakeSwitch();
    EXPECT_FALSE(sound.isSoundMute);
    // Shows that the start really wrote the key, so the 0 below is a stored value and not a
    // missing one.
    ASSERT_TRUE(app->prefs().HasKey("isSoundMute"));
    EXPECT_EQ(app->prefs().GetInt("isSoundMute"), 0);
}

TEST_F(SoundSwitchTest, EachPressTogglesStoresAndRaisesOneEvent) {
    MuteGameSound& sound = MakeSwitch();
    std::vector<bool> heard;
    sound.onSoundChange.Subscribe([&](Component*, const SoundChangeEvent& e) { heard.push_back(e.changedTo); });

    sound.MuteSound();
    EXPECT_TRUE(sound.isSoundMute);
    EXPECT_EQ(app->prefs().GetInt("isSoundMute"), 1);
    sound.MuteSound();
    EXPECT_FALSE(sound.isSoundMute);
    EXPECT_EQ(app->prefs().GetInt("isSoundMute"), 0);
    // The event carries whether sound is on, the opposite of isSoundMute: the first press mutes
    // and sends false, the second unmutes and sends true.
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(SoundSwitchTest, MuteSurvivesRestart) {
    MakeSwitch().MuteSound();
    app->Step();  // the store reaches the disk at the end of the frame
    RestartGame();
    // Starting the new switch must not write the first-start value over the stored one, so the
    // store is read again after it has started.
    EXPECT_TRUE(MakeSwitch().isSoundMute);
    EXPECT_TRUE(StoredSoundMuted(*app));
}

TEST_F(SoundSwitchTest, IconFollowsOnThePressedButtonOnly) {
    MuteGameSound& sound = MakeSwitch();
    SceneObject& button = app->CreateObject("SoundButton");
    SceneObject& icon = app->CreateObject("On", &button);
    // The switch finds the icon through the selected object, as its child named "On", so the
    // selection has to be made before the press.
    app->State<EventSystem>().SetSelectedGameObject(&button);
    sound.MuteSound();
    EXPECT_FALSE(icon.activeSelf());
    sound.MuteSound();
    EXPECT_TRUE(icon.activeSelf());

    // The capture begins after the two ordinary presses, so the warning can only come from what
    // follows. This third press mutes again and would have hidden the icon had the button still
    // been selected.
    LogCapture log(app->log());
    app->State<EventSystem>().SetSelectedGameObject(nullptr);
    sound.MuteSound();
    EXPECT_TRUE(icon.activeSelf()) << "no selected button: the icon stays";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound 'x' Object not found"));
}

}  // namespace
}  // namespace tw::testing
