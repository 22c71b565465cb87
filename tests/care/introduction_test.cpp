// The first visit's introduction in the real "Care" scene, driven by taps: the scratch card,
// the narrator's lines, the naming window, and the preference that skips it all.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "care/introduction.h"
#include "care/tamago.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "support/care_fixture.h"
#include "support/screen_box.h"

namespace tw::test {
namespace {

// Plays the first visit's introduction by tapping its screen object and reads the result back from
// the Introduction component on TamagoHandler. A tap counts only once that component is ready for
// one, so the helpers step frames until it is, and text is compared only after typing has ended.
// The fixture opens the scene before each of its tests. The skip test builds its own CareGame
// instead, because its preference has to be in place before the scene opens.
constexpr const char* kScreen = "Canvas/UI/Introduction";

class CareIntroduction : public ::testing::Test {
protected:
    void SetUp() override { game.Open(); }
    Introduction& intro() { return *game.Object("TamagoHandler").GetComponent<Introduction>(); }
    // A player's tap once the screen takes one again (after the step guard and the typing).
    void TapWhenReady(const std::string& path = kScreen) {
        // The limit of 600 frames keeps a screen that never gets ready from hanging the run; the
        // tap is then sent anyway and the test's own expectations fail.
        for (int frame = 0; frame < 600 && !Ready(); ++frame) game.app().Step();
        Tap(game.app(), ScreenPointOf(game.app(), game.Object(path)));
    }
    bool Ready() {
        auto* button = game.Object(kScreen).GetComponent<Button>();
        // Both conditions count: the line may be finished while the button is still locked, and
        // the other way round.
        return intro().canNextDialogue && button && button->interactable;
    }
    std::string Typed() { return intro().dialogueUI ? intro().dialogueUI->text : ""; }
    void FinishTyping() {
        for (int frame = 0; frame < 600 && !intro().canNextDialogue; ++frame) game.app().Step();
    }
    CareGame game{false};
};

// The field tapped is the one scratched, from the first tap on; a tap beside the fields
// scratches the next one still covered.
TEST_F(CareIntroduction, EachTapScratchesTheFieldTappedAndTheThirdTypesTheFirstLine) {
    const std::string card = "Canvas/UI/Introduction/BackgroundObjects/CoinScreen/";
    auto scratched = [&] {
        std::string shown;
        for (int i = 1; i <= 3; ++i)
            shown += game.Object(card + "Coin" + std::to_string(i)).activeSelf() &&
                             !game.Object(card + "Cover" + std::to_string(i)).activeSelf()
                         ? '1'
                         : '0';
        return shown;
    };
    ASSERT_EQ(scratched(), "000");
    TapWhenReady(card + "Cover2");
    EXPECT_EQ(scratched(), "010");
    TapWhenReady(card + "Cover2");  // no longer covered: the next one is
    EXPECT_EQ(scratched(), "110");
    EXPECT_FALSE(game.Object("Canvas/UI/Introduction/DialogueScreen").activeSelf());
    TapWhenReady(card + "Cover3");
    EXPECT_EQ(scratched(), "111");
    EXPECT_TRUE(game.Object("Canvas/UI/Introduction/BackgroundObjects/Congratulations").activeSelf());
    EXPECT_EQ(intro().introStage, 6);
    EXPECT_TRUE(game.Object("Canvas/UI/Introduction/DialogueScreen").activeSelf());
    EXPECT_FALSE(intro().canNextDialogue) << "line 0 is being typed";
    FinishTyping();
    EXPECT_EQ(Typed(), "Incredible! Your scratch card was awarded!");
}

TEST_F(CareIntroduction, TheNameWindowWaitsForItsButtonAndTheNameMovesToLineSix) {
    while (intro().introStage < 11) TapWhenReady();
    TapWhenReady();  // the stage that opens the name window
    EXPECT_EQ(intro().introStage, 11);
    EXPECT_TRUE(game.Object("Canvas/UI/Introduction/ChooseName").activeSelf());
    game.StepSeconds(1);
    intro().DoTheIntro();
    EXPECT_EQ(intro().introStage, 11) << "a tap at the name window changes nothing";

    Tap(game.app(), ScreenPointOf(game.app(), game.Object("Canvas/UI/Introduction/ChooseName/Panel/NameInput")));
    TypeText(game.app(), "Pip");
    Tap(game.app(), ScreenPointOf(game.app(), game.Object("Canvas/UI/Introduction/ChooseName/Panel/OkButton")));
    EXPECT_EQ(game.baby().tamagoName, "Pip");
    EXPECT_FALSE(game.Object("Canvas/UI/Introduction/ChooseName").activeSelf());
    FinishTyping();
    EXPECT_EQ(Typed(), "Wow! That's the best name ever!");
}

// The narrator never praises an empty name: with nothing but spaces typed the confirm stays off
// and the window waits.
TEST_F(CareIntroduction, ABlankNameIsRefused) {
    while (intro().introStage < 11) TapWhenReady();
    TapWhenReady();
    ASSERT_TRUE(game.Object("Canvas/UI/Introduction/ChooseName").activeSelf());
    game.StepSeconds(1);
    const std::string ok = "Canvas/UI/Introduction/ChooseName/Panel/OkButton";
    for (const char* typed : {"", "   "}) {
        SCOPED_TRACE(std::string("\"") + typed + "\"");
        Tap(game.app(), ScreenPointOf(game.app(), game.Object("Canvas/UI/Introduction/ChooseName/Panel/NameInput")));
        TypeText(game.app(), typed);
        game.app().Step();
        EXPECT_FALSE(game.Object(ok).GetComponent<Button>()->interactable);
        Tap(game.app(), ScreenPointOf(game.app(), game.Object(ok)));
        game.StepSeconds(1);
        EXPECT_TRUE(game.Object("Canvas/UI/Introduction/ChooseName").activeSelf());
        EXPECT_EQ(intro().introStage, 11);
        EXPECT_EQ(game.baby().tamagoName, "");
    }
    Tap(game.app(), ScreenPointOf(game.app(), game.Object("Canvas/UI/Introduction/ChooseName/Panel/NameInput")));
    TypeText(game.app(), " Pip");
    game.app().Step();
    Tap(game.app(), ScreenPointOf(game.app(), game.Object(ok)));
    EXPECT_EQ(game.baby().tamagoName, "Pip") << "the spaces round a name are dropped";
}

// Through every step of the tour: the bird and its "Tap to go on" leave each highlighted
// button in sight, and the step about earning points at the Work and minigame buttons.
TEST_F(CareIntroduction, TheNarratorNeverCoversWhatTheTutorialPointsAt) {
    while (intro().introStage < 11) TapWhenReady();
    TapWhenReady();
    intro().StartWaitASec();  // past the name and the personality, as their windows do
    intro().DoTheIntro();
    while (intro().introStage < 15) TapWhenReady();
    TapWhenReady();
    intro().StartWaitASec();
    intro().DoTheIntro();
    const std::string screen = std::string(kScreen) + "/";
    const ScreenBox bird = ScreenBoxOf(game.app(), game.Object(screen + "DialogueScreen/Narrator"));
    const ScreenBox hint = ScreenBoxOf(game.app(), game.Object(screen + "DialogueScreen/TapHint"));
    std::set<std::string> pointedAt;
    const std::vector<std::string> buttons{"Canvas/UI/MapButton", "Canvas/UI/JobsButton", "Canvas/UI/Match3Button",
                                           "Canvas/UI/NameTag/WalletPlace/Wallet"};
    while (intro().introStage < 23) {
        TapWhenReady();
        FinishTyping();
        for (SceneObject* step : game.Object(screen + "TutorialScreen").children()) {
            if (!step->activeInHierarchy()) continue;
            for (SceneObject* part : step->children()) {
                if (part->name().find("Frame") == std::string::npos) continue;
                const ScreenBox frame = ScreenBoxOf(game.app(), *part);
                EXPECT_FALSE(frame.Overlaps(bird)) << part->Path();
                EXPECT_FALSE(frame.Overlaps(hint)) << part->Path();
                for (const std::string& button : buttons) {
                    const ScreenBox target = ScreenBoxOf(game.app(), game.Object(button));
                    if (frame.Overlaps(target)) {
                        pointedAt.insert(button);
                        EXPECT_FALSE(target.Overlaps(bird) || target.Overlaps(hint)) << button;
                    }
                }
            }
        }
    }
    EXPECT_EQ(pointedAt, std::set<std::string>(buttons.begin(), buttons.end()));
}

TEST(CareIntroductionSkip, APresentTutorialDoneSkipsItWhateverItsValue) {
    // Zero is among the values because the presence of the key decides, not what it holds.
    for (const int value : {0, 1, 7}) {
        SCOPED_TRACE(value);
        CareGame game(false);
        game.app().prefs().SetInt(Introduction::kTutorialDone, value);
        game.Open();
        EXPECT_EQ(game.app().Find(kScreen), nullptr);
        EXPECT_FALSE(game.Object("TamagoHandler").GetComponent<Introduction>()->isIntroduction);
    }
}

}  // namespace
}  // namespace tw::test
