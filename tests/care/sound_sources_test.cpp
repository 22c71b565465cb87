// Every sound of the game follows the sound switch: each audio source of each scene carries the
// switch's follower, and a switch pressed on the start screen silences the care mode's store,
// introduction and minigame as well as its music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_gestures.h"
#include "shell/mute_game_sound.h"
#include "shell/mute_object_sound.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

// What a tap opens, closes or moves settles: a window's opening or closing.
constexpr double kSettle = 1;

std::vector<AudioSource*> AllSources(Application& app) { return app.FindObjectsOfType<AudioSource>(true); }

// Every source on show is muted, or every one plays.
void ExpectShownSourcesMuted(CareGame& game, bool muted, const std::string& where) {
    int shown = 0;
    for (AudioSource* source : AllSources(game.app())) {
        if (!source->object().activeInHierarchy()) continue;
        ++shown;
        EXPECT_EQ(source->mute(), muted) << where << ": " << source->object().Path();
    }
    EXPECT_GT(shown, 0) << where;
}

TEST(EverySoundSource, EachSourceOfEachSceneFollowsTheSwitch) {
    CareGame game(false);  // the introduction runs, with its sounds
    for (const std::string& scene : game.app().scenes().Names()) {
        game.Open(scene);
        if (scene == "Care") {
            game.Object("Canvas/UI/Match3Button").GetComponent<Button>()->Press();  // the minigame's own
            game.StepSeconds(0.5);
        }
        for (AudioSource* source : AllSources(game.app()))
            EXPECT_NE(source->object().GetComponent<MuteObjectSound>(), nullptr)
                << scene << ": " << source->object().Path();
    }
}

TEST(EverySoundSource, MutedOnTheStartScreenTheCareModeIsSilentEverywhere) {
    for (const bool introduction : {false, true}) {
        SCOPED_TRACE(introduction ? "during the introduction" : "after it");
        CareGame game(!introduction);
        game.Open("Play", 0);
        game.StepSeconds(6);  // the loading screen, then the first start's language and news
        game.TapPath("Canvas/UI/LanguageSelectScreen/Panel/OkButton", kSettle);
        game.TapPath("Canvas/UI/NewsScreen/Panel/OkButton", kSettle);
        game.TapPath("Canvas/UI/ConfigButton", kSettle);
        game.TapPath("Canvas/UI/ConfigMenu/Panel/SoundButton", kSettle);
        game.TapPath("Canvas/UI/ConfigMenu/Panel/DoneButton", kSettle);
        ASSERT_EQ(game.app().prefs().GetInt("isSoundMute"), 1);

        game.Open("Care");
        ExpectShownSourcesMuted(game, true, "the rooms");
        if (introduction) {
            ASSERT_TRUE(game.Object("Canvas/UI/Introduction/TextBip").activeInHierarchy());
            continue;
        }
        game.TapPath("Canvas/UI/MapButton", kSettle);
        game.TapPath("Canvas/UI/Map/Panel/StoreButton", kSettle);
        ASSERT_TRUE(game.Object("Canvas/UI/Lojinha").activeInHierarchy());
        ExpectShownSourcesMuted(game, true, "the store");
        // Sound on again (the care mode has no switch of its own): everything on show follows.
        game.Object("EventHandler/Sounds").GetComponent<MuteGameSound>()->MuteSound();
        ExpectShownSourcesMuted(game, false, "the store, sound on");
        game.Object("EventHandler/Sounds").GetComponent<MuteGameSound>()->MuteSound();
        game.TapPath("Canvas/UI/Lojinha/Panel/Close", kSettle);
        game.TapPath("Canvas/UI/Match3Button", kSettle);
        ASSERT_NE(game.app().Find("Canvas/Match3(Clone)"), nullptr);
        ExpectShownSourcesMuted(game, true, "the minigame");
    }
}

}  // namespace
}  // namespace tw::test
