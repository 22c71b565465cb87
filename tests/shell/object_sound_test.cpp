// Sound sources follow the switch: muted at start when the stored switch says so, and on
// every change while the switch is reachable.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "shell/mute_game_sound.h"
#include "shell/mute_object_sound.h"
#include "shell_fixture.h"

namespace tw::testing {
namespace {

struct ObjectSoundTest : ShellTest {
    MuteGameSound* MakeSwitch() {
        SceneObject& handler = app->CreateObject("EventHandler");
        return &app->CreateObject("Sounds", &handler).AddComponent<MuteGameSound>();
    }
    AudioSource& MakeSource(const std::string& name) {
        SceneObject& object = app->CreateObject(name);
        auto& source = object.AddComponent<AudioSource>();
        object.AddComponent<MuteObjectSound>();
        return source;
    }
};

TEST_F(ObjectSoundTest, FollowsTheSwitch) {
    MuteGameSound* sound = MakeSwitch();
    AudioSource& music = MakeSource("Music");
    app->Step();
    EXPECT_FALSE(music.mute());
    sound->MuteSound();
    EXPECT_TRUE(music.mute());
    sound->MuteSound();
    EXPECT_FALSE(music.mute());
}

TEST_F(ObjectSoundTest, StartsMutedAfterARestartWhileMuted) {
    MakeSwitch();
    app->Step();
    app->Find("EventHandler/Sounds")->GetComponent<MuteGameSound>()->MuteSound();
    app->Step();
    RestartGame();
    MakeSwitch();
    AudioSource& click = MakeSource("Click");
    app->Step();
    EXPECT_TRUE(click.mute());
}

TEST_F(ObjectSoundTest, WithoutASwitchHonoursTheStoredKeyOnly) {
    app->prefs().SetInt("isSoundMute", 1);
    AudioSource& lonely = MakeSource("Lonely");
    app->Step();
    EXPECT_TRUE(lonely.mute());
    MuteGameSound* sound = MakeSwitch();  // too late: the source did not find it
    app->Step();
    sound->MuteSound();
    sound->MuteSound();
    EXPECT_TRUE(lonely.mute());
}

}  // namespace
}  // namespace tw::testing
