// The first visit's introduction in the real "Care" scene, driven by taps: the scratch card,
// the narrator's lines, the naming window, and the preference that skips it all.
#include <gtest/gtest.h>

#include "care/introduction.h"
#include "care/tamago.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

constexpr const char* kScreen = "Canvas/UI/Introduction";

class CareIntroduction : public ::testing::Test {
protected:
    void SetUp() override { game.Open(); }
    Introduction& intro() { return *game.Object("TamagoHandler").GetComponent<Introduction>(); }
    // A player's tap once the screen takes one again (after the step guard and the typing).
    void TapWhenReady(const std::string& path = kScreen) {
        for (int frame = 0; frame < 600 && !Ready(); ++frame) game.app().Step();
        Tap(game.app(), ScreenPointOf(game.app(), game.Object(path)));
    }
    bool Ready() {
        auto* button = game.Object(kScreen).GetComponent<Button>();
        return intro().canNextDialogue && button && button->interactable;
    }
    std::string Typed() { return intro().dialogueUI ? intro().dialogueUI->text : ""; }
    void FinishTyping() {
        for (int frame = 0; frame < 600 && !intro().canNextDialogue; ++frame) game.app().Step();
    }
    CareGame game{false};
};

TEST_F(CareIntroduction, TheFourthTapScratchesTheLastFieldAndTypesTheFirstLine) {
    for (int tap = 0; tap < 4; ++tap) TapWhenReady();
    EXPECT_EQ(intro().introStage, 6);
    EXPECT_TRUE(game.Object("Canvas/UI/Introduction/DialogueScreen").activeSelf());
    EXPECT_FALSE(intro().canNextDialogue) << "line 0 is being typed";
    FinishTyping();
    EXPECT_EQ(Typed(), Introduction::kDialogue[0]);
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
    EXPECT_EQ(Typed(), Introduction::kDialogue[6]);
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

TEST(CareIntroductionSkip, APresentTutorialDoneSkipsItWhateverItsValue) {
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
