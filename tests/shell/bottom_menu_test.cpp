// The bottom menu follows the editor state and fits the safe area.
#include <gtest/gtest.h>

#include "catalogue/game_state_handler.h"
#include "platform/render/screen.h"
#include "shell/bottom_menu_handler.h"
#include "shell_fixture.h"

namespace tw::testing {
namespace {

using State = GameStateHandler::GameState;

// Everything the menu reads is in place before the constructor's one step: the screen, the state
// handler and the bar. Each test therefore begins with a menu that has had its first frame.
struct BottomMenuTest : ShellTest {
    GameStateHandler* states = nullptr;
    BottomMenuHandler* menu = nullptr;
    SceneObject* bar = nullptr;

    BottomMenuTest() {
        app->State<Screen>().width = 1000;
        app->State<Screen>().height = 2000;
        // With a lower edge of 100 and a height of 1800 on a 2000-high screen, the anchors come
        // out as 100 / 2000 = 0.05 and (100 + 1800) / 2000 = 0.95.
        app->State<Screen>().safeArea = {0, 100, 1000, 1800};
        states = &app->CreateObject("TamagoHandler").AddComponent<GameStateHandler>();
        bar = &Ui("BottomMenu");
        menu = &Ui("BottomMenuHandler").AddComponent<BottomMenuHandler>();
        menu->bottomMenu = bar;
        app->Step();
    }
    Vec2 Position() const { return bar->rect()->anchoredPosition; }
};

TEST_F(BottomMenuTest, AnchorsFitTheSafeArea) {
    EXPECT_EQ(bar->rect()->anchorMin, (Vec2{0, 0.05f}));
    EXPECT_EQ(bar->rect()->anchorMax, (Vec2{1, 0.95f}));
    EXPECT_EQ(BottomMenuHandler::Instance(*app), menu);
}

TEST_F(BottomMenuTest, FollowsTheGameState) {
    struct Case {
        State state;
        Vec2 position;
    };
    // Dressing comes twice on purpose: SaveCharacter moves the bar sideways as well, so going back
    // has to restore x to 0 and not just y.
    for (const Case c : {Case{State::SceneCreation, {0, -900}}, Case{State::Dressing, {0, -800}},
                         Case{State::SaveCharacter, {-420, 915}}, Case{State::Dressing, {0, -800}}}) {
        states->SetState(c.state);
        EXPECT_EQ(Position(), c.position) << static_cast<int>(c.state);
    }
}

// Coordinates count only together with true; with false, 12 and 34 are ignored and the bar returns
// to -800. Starting from SceneCreation, at -900, makes the first call a visible move.
TEST_F(BottomMenuTest, ExplicitMoves) {
    states->SetState(State::SceneCreation);
    menu->ChangeBottomMenuPosition(false);
    EXPECT_EQ(Position(), (Vec2{0, -800}));
    menu->ChangeBottomMenuPosition(true);
    EXPECT_EQ(Position(), (Vec2{0, -900}));
    menu->ChangeBottomMenuPosition(true, 12, 34);
    EXPECT_EQ(Position(), (Vec2{12, 34}));
    menu->ChangeBottomMenuPosition(false, 12, 34);
    EXPECT_EQ(Position(), (Vec2{0, -800}));
}

}  // namespace
}  // namespace tw::testing
