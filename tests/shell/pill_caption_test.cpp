// A pill button's caption stays on the pill's straight part in every language: a long word
// shrinks onto one line instead of touching the round ends ("Resgatar", "Política de
// privacidade").
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/screen_box.h"
#include "support/studio_screen_fixture.h"

namespace tw::test {
namespace {

// Compares the on-screen boxes of a pill and its "Text" child, and asks for a gap on both sides
// that grows with the pill's height. The test below walks one running studio through six
// languages, checking two pills in the settings menu and one in the tasks window.
void ExpectClearOfTheEnds(StudioScreen& studio, const std::string& path, const char* language) {
    SceneObject& pill = studio.Object(path);
    SceneObject* caption = pill.Find("Text");
    ASSERT_NE(caption, nullptr) << path;
    const ScreenBox outer = ScreenBoxOf(studio.app(), pill), inner = ScreenBoxOf(studio.app(), *caption);
    // A pill 100 units high needs at least 18 units clear at each end.
    const float end = (outer.top - outer.bottom) * 0.18f;
    EXPECT_GE(inner.left - outer.left, end) << path << " " << language;
    EXPECT_GE(outer.right - inner.right, end) << path << " " << language;
    // A well-placed caption box is not enough, since the words themselves may not fit inside it.
    EXPECT_FALSE(caption->GetComponent<Text>()->overflows()) << path << " " << language;
}

TEST(PillCaption, LongWordsKeepClearOfThePillsEnds) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    studio.Seconds(1);
    for (const char* language : {"portuguese", "spanish", "italian", "japanese", "korean", "english"}) {
        studio.TapOn("Canvas/UI/ConfigButton");
        studio.Seconds(1);
        studio.TapOn(std::string("Canvas/UI/ConfigMenu/Panel/Languages/") + language);
        studio.Seconds(1);
        // Checked with the menu still open, so the captions must refit in place after the language
        // changes.
        for (const char* pill : {"PrivacyButton", "DoneButton"})
            ExpectClearOfTheEnds(studio, std::string("Canvas/UI/ConfigMenu/Panel/") + pill, language);
        // Each window is closed before the next button is tapped, so every round starts from the
        // main screen.
        studio.TapOn("Canvas/UI/ConfigMenu/Panel/DoneButton");
        studio.Seconds(1);
        studio.TapOn("Canvas/UI/TasksButton");
        studio.Seconds(1);
        ExpectClearOfTheEnds(studio, "Canvas/UI/TasksWindow/Panel/buy1Outfit/Claim", language);
        studio.TapOn("Canvas/UI/TasksWindow/Panel/Close");
        studio.Seconds(1);
    }
}

}  // namespace
}  // namespace tw::test
