// Tutorial paging: shown until "SawTutorial", the advance and return buttons at the ends,
// and the page numbers' colours.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/tutorial_window.h"
#include "shell_fixture.h"

namespace tw::testing {
namespace {

// About 0.33 in each channel, the colour of every page number but the current one.
constexpr float kGrey = 84.0f / 255.0f;

struct TutorialWindowTest : ShellTest {
    SceneObject* window = nullptr;
    TutorialWindow* tutorial = nullptr;
    std::vector<SceneObject*> pages;
    std::vector<Text*> numbers;

    // Can be called again after a restart, so the lists are emptied first; otherwise they would
    // still hold pointers from the earlier run. The window starts hidden and all references are
    // set before the step, so a window that is active afterwards was opened by the component's
    // start.
    TutorialWindow& MakeTutorial() {
        pages.clear();
        numbers.clear();
        SceneObject& holder = Ui("Tutorial");
        window = &Ui("TutorialWindow", &holder);
        window->SetActive(false);
        tutorial = &holder.AddComponent<TutorialWindow>();
        tutorial->tutorialWindowObject = window;
        for (int i = 0; i < 4; ++i) {
            pages.push_back(&Ui("Page" + std::to_string(i + 1), window));
            pages.back()->SetActive(i == 0);
            tutorial->tutorialScreens.push_back(pages.back());
            // The tutorial is given the number object while the test keeps the Text on its child,
            // so a colour change is seen only if the component reaches the label below.
            SceneObject& number = Ui("Number" + std::to_string(i + 1), window);
            numbers.push_back(&Ui("Label", &number).AddComponent<Text>());
            tutorial->pageNumbers.push_back(&number);
        }
        tutorial->advanceButton = &Ui("Next", window).AddComponent<Button>();
        tutorial->returnButton = &Ui("Back", window).AddComponent<Button>();
        app->Step();
        return *tutorial;
    }
    // Gives the index of the active page, or -1 if there is none. A second active page fails the
    // check inside, but the loop goes on and the later index is returned.
    int ShownPage() const {
        int shown = -1;
        for (int i = 0; i < 4; ++i)
            if (pages[static_cast<std::size_t>(i)]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one page at a time";
                shown = i;
            }
        return shown;
    }
    // Checks all four labels, so a number left white from the page before is caught as well.
    void ExpectWhiteNumber(int index) const {
        for (int i = 0; i < 4; ++i) {
            const Color expected = i == index ? Color::White() : Color{kGrey, kGrey, kGrey, 1};
            EXPECT_EQ(numbers[static_cast<std::size_t>(i)]->color, expected) << "number " << i;
        }
    }
};

TEST_F(TutorialWindowTest, FreshInstallShowsTheFirstPage) {
    MakeTutorial();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(tutorial->currentIndex, 0);
    EXPECT_EQ(ShownPage(), 0);
    ExpectWhiteNumber(0);
}

TEST_F(TutorialWindowTest, ButtonsPageAndStopAtTheEnds) {
    MakeTutorial();
    tutorial->returnButton->Press();
    EXPECT_EQ(tutorial->currentIndex, 0) << "nothing before the first page";
    EXPECT_FALSE(app->prefs().HasKey("SawTutorial")) << "only the advance button stores it";

    // Starting at page 0, the first three presses reach the last page, index 3, and the remaining
    // two must leave it there. The loop for the return button does the same at the other end: 2,
    // 1, 0 and then 0 again.
    for (int expected : {1, 2, 3, 3, 3}) {
        tutorial->advanceButton->Press();
        EXPECT_EQ(tutorial->currentIndex, expected);
        EXPECT_EQ(ShownPage(), expected);
        ExpectWhiteNumber(expected);
    }
    // The earlier presses have already stored the key. Removing it means the 1 read below can only
    // come from this press, made on the last page where the index cannot move.
    app->prefs().DeleteKey("SawTutorial");
    tutorial->NextPage();
    EXPECT_EQ(app->prefs().GetInt("SawTutorial"), 1) << "stored on every press, also on the last page";

    for (int expected : {2, 1, 0, 0}) {
        tutorial->returnButton->Press();
        EXPECT_EQ(tutorial->currentIndex, expected);
        EXPECT_EQ(ShownPage(), expected);
        ExpectWhiteNumber(expected);
    }
}

TEST_F(TutorialWindowTest, NotShownAgainAfterOneAdvance) {
    MakeTutorial().NextPage();
    // Gives the stored key a frame to reach the disk before the restart; a single advance is
    // enough, without reading to the end.
    app->Step();
    RestartGame();
    MakeTutorial();
    EXPECT_FALSE(window->activeSelf());
}

// SetTranslation has two cases in which it does nothing: no text, which keeps what the label
// already says, and no label, which must be accepted without a crash because tutorialText_1_PAGE1
// is never set here.
TEST_F(TutorialWindowTest, TranslationSetsOnlyPresentTextsOnPresentLabels) {
    MakeTutorial();
    Text& title = Ui("Title").AddComponent<Text>();
    title.text = "Welcome";
    tutorial->tutorialText_Title = &title;
    tutorial->SetTranslation(std::nullopt, tutorial->tutorialText_Title);
    EXPECT_EQ(title.text, "Welcome");
    tutorial->SetTranslation("Bienvenue", tutorial->tutorialText_Title);
    EXPECT_EQ(title.text, "Bienvenue");
    tutorial->SetTranslation("ignored", tutorial->tutorialText_1_PAGE1);  // no label: nothing
}

}  // namespace
}  // namespace tw::testing
