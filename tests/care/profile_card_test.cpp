// The baby's profile card in the real "Care" scene, by taps: a rename shows on the open card
// and on the name tag, a blank one is refused, and the personality can be chosen again.
#include <gtest/gtest.h>

#include "carestate/care_state.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

// Starts each test with a shy baby called Pip and the profile card already open, then goes on by
// taps and typed keys. Rename opens the window from the card and replaces the text but leaves the
// OK button to the test, so its state can be checked before it is tapped. Every tap is followed by
// a second of play, because the next tap needs its window fully open or gone.
class ProfileCard : public ::testing::Test {
protected:
    void SetUp() override {
        game.Open();
        game.baby().tamagoName = "Pip";
        game.baby().SetPersonality("shy");
        TapPath("Canvas/UI/ProfileButton");
    }
    void TapPath(const std::string& path) {
        Tap(game.app(), ScreenPointOf(game.app(), game.Object(path)));
        game.StepSeconds(1);  // a window's opening or closing
    }
    void Backspaces(int count) {
        for (int i = 0; i < count; ++i) {
            InputEvent press;
            press.type = InputEvent::Type::KeyDown;
            press.key = Key::Backspace;
            game.app().State<Input>().Push(press);
            // Each press gets a frame of its own, so the field handles the deletions one after
            // another.
            game.app().Step();
        }
    }
    std::string Label(const std::string& path) { return game.Object(path).GetComponent<Text>()->text; }
    // Opens the rename window from the card and types over the name it shows.
    void Rename(const std::string& typed) {
        TapPath("Canvas/UI/ProfileCard/Panel/RenameButton");
        TapPath("Canvas/UI/RenameWindow/Panel/NameInput");
        // One press for each byte of the current name, which equals its letters for plain names
        // such as "Pip": three presses.
        Backspaces(static_cast<int>(game.baby().tamagoName.size()));
        TypeText(game.app(), typed);
        // A frame for the typed text to arrive before the OK button is looked at or tapped.
        game.app().Step();
    }
    static constexpr const char* kOk = "Canvas/UI/RenameWindow/Panel/OkButton";
    CareGame game;
};

TEST_F(ProfileCard, ARenameShowsOnTheOpenCardAndTheNameTag) {
    EXPECT_EQ(Label("Canvas/UI/ProfileCard/Panel/Name"), "Pip");
    Rename("Bo");
    TapPath(kOk);
    EXPECT_FALSE(game.Object("Canvas/UI/RenameWindow").activeSelf());
    EXPECT_EQ(game.baby().tamagoName, "Bo");
    // The card was open all along, so its label has to follow the new name without being reopened.
    EXPECT_EQ(Label("Canvas/UI/ProfileCard/Panel/Name"), "Bo");
    EXPECT_EQ(Label("Canvas/UI/NameTag/Name"), "Bo");
}

TEST_F(ProfileCard, ABlankRenameIsRefused) {
    // Nothing typed and spaces alone both count as blank.
    for (const char* typed : {"", "  "}) {
        SCOPED_TRACE(std::string("\"") + typed + "\"");
        Rename(typed);
        EXPECT_FALSE(game.Object(kOk).GetComponent<Button>()->interactable);
        // Tapped although it is disabled, to show that the tap neither closes the window nor
        // changes the name.
        TapPath(kOk);
        EXPECT_TRUE(game.Object("Canvas/UI/RenameWindow").activeSelf());
        EXPECT_EQ(game.baby().tamagoName, "Pip");
        EXPECT_EQ(Label("Canvas/UI/NameTag/Name"), "Pip");
        // Closes the window without renaming, so the next round can open it from the card again.
        TapPath("Canvas/UI/RenameWindow/Panel/Close");
    }
}

TEST_F(ProfileCard, ThePersonalityCanBeChosenAgain) {
    // The card shows the name with a capital, while SetPersonality takes it in lower case.
    EXPECT_EQ(Label("Canvas/UI/ProfileCard/Panel/Personality"), "Shy");
    TapPath("Canvas/UI/ProfileCard/Panel/PersonalityButton");
    ASSERT_TRUE(game.Object("Canvas/UI/PersonalityWindow").activeSelf());
    EXPECT_TRUE(game.Object("Canvas/UI/PersonalityWindow/Panel/Shy").GetComponent<Toggle>()->isOn)
        << "the window opens on the personality the baby has";
    // Shy is not tapped off; choosing Funny must be enough to replace it, as the flags below
    // confirm.
    TapPath("Canvas/UI/PersonalityWindow/Panel/Funny");
    TapPath("Canvas/UI/PersonalityWindow/Panel/OkButton");
    EXPECT_FALSE(game.Object("Canvas/UI/PersonalityWindow").activeSelf());
    const CareState& shared = CareStateOf(game.app());
    EXPECT_TRUE(shared.funny);
    EXPECT_FALSE(shared.shy || shared.cute);
    EXPECT_EQ(Label("Canvas/UI/ProfileCard/Panel/Personality"), "Funny");
}

}  // namespace
}  // namespace tw::test
