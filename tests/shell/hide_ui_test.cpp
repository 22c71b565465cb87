// Hiding the interface: index 0 stays, the saved-characters panel comes back only when it
// was open, the show button and hidden-mode buttons swap with the interface.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/button.h"
#include "shell/hide_ui.h"
#include "shell_fixture.h"

namespace tw::testing {
namespace {

// The order of `items` matters: index 0 is the entry that hiding leaves alone, and index 1 must be
// the presets panel, because Panel() picks it by position.
struct HideUiTest : ShellTest {
    std::vector<SceneObject*> items;
    SceneObject* showButton = nullptr;
    SceneObject* hiddenButtons = nullptr;
    HideUi* hide = nullptr;

    HideUiTest() {
        for (const char* name : {"Background", HideUi::kPresetsPanelName, "TopBar", "BottomMenu"})
            items.push_back(&Ui(name));
        showButton = &Ui("ShowUI");
        // Both ways back start hidden, so finding them active later shows that hiding turned them
        // on.
        showButton->SetActive(false);
        hiddenButtons = &Ui("HiddenButtons");
        hiddenButtons->SetActive(false);
        hide = &Ui("HideUi").AddComponent<HideUi>();
        for (SceneObject* item : items) hide->objectToHide.push_back(item);
        hide->showUI = &showButton->AddComponent<Button>();
        hide->hiddenUIButtons = hiddenButtons;
        app->Step();
    }
    SceneObject& Panel() { return *items[1]; }
};

TEST_F(HideUiTest, HidingKeepsIndexZeroAndShowsTheWayBack) {
    // HideAllUi works as a toggle: the first call hides, and the next one, direct or through the
    // show button, brings the interface back.
    hide->HideAllUi();
    EXPECT_FALSE(hide->active);
    EXPECT_TRUE(items[0]->activeSelf());
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_FALSE(items[i]->activeSelf()) << i;
    EXPECT_TRUE(showButton->activeSelf());
    EXPECT_TRUE(hiddenButtons->activeSelf());

    hide->showUI->Press();  // bound when first active
    EXPECT_TRUE(hide->active);
    EXPECT_TRUE(items[2]->activeSelf());
    EXPECT_TRUE(items[3]->activeSelf());
    EXPECT_FALSE(showButton->activeSelf());
    EXPECT_FALSE(hiddenButtons->activeSelf());
}

// The first call records the panel's state in wasPresetScreenOpen and the second restores from it.
// Each pass ends with the interface shown, so the next starts from the same point.
TEST_F(HideUiTest, PresetsPanelReturnsOnlyWhenItWasOpen) {
    for (const bool open : {false, true}) {
        Panel().SetActive(open);
        hide->HideAllUi();
        EXPECT_EQ(hide->wasPresetScreenOpen, open);
        hide->HideAllUi();
        EXPECT_EQ(Panel().activeSelf(), open) << "panel open before: " << open;
    }
}

// The interface is hidden first so that a listener still acting would be noticed: it would hide
// the show button and bring "TopBar" back.
TEST_F(HideUiTest, TheShowButtonOutlivingTheComponentDoesNothing) {
    hide->HideAllUi();
    app->Destroy(&hide->object());
    app->Step();
    showButton->GetComponent<Button>()->Press();
    EXPECT_TRUE(showButton->activeSelf());
    EXPECT_FALSE(items[2]->activeSelf());
}

// A list of one has no panel entry at index 1, and an empty one has not even index 0. Two calls
// return `active` to true, so the third, on the empty list, must still flip it to false.
TEST_F(HideUiTest, ShortListsAreSafe) {
    hide->objectToHide.resize(1);
    hide->HideAllUi();
    hide->HideAllUi();
    EXPECT_TRUE(items[0]->activeSelf());
    hide->objectToHide.clear();
    hide->HideAllUi();
    EXPECT_FALSE(hide->active);
}

}  // namespace
}  // namespace tw::testing
