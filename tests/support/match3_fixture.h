#pragma once
// The care scene with the minigame opened through its button, and ways to lay out the board
// and tap its tiles as a player would.
#include <string>

#include "match3/board_manager.h"
#include "match3/gui_manager.h"
#include "match3/tile.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "support/care_fixture.h"
#include "support/tap_object.h"

namespace tw::test {

class Match3Game {
public:
    static constexpr const char* kRoot = "Canvas/Match3(Clone)";

    // On a screen of `width` × `height` pixels (0: the test default).
    explicit Match3Game(int width = 0, int height = 0) {
        if (width > 0) game.Resize(width, height);
        game.Open("Care", 10);
        TapOn("Canvas/UI/Match3Button");
    }

    void TapOn(const std::string& path) { testing::TapObject(game.app(), game.Object(path)); }
    void TapTile(int x, int y) { TapOn(board().tiles[static_cast<std::size_t>(x * board().ySize + y)]->Path()); }
    void Swap(int x1, int y1, int x2, int y2) {
        TapTile(x1, y1);
        TapTile(x2, y2);
    }
    // A finger put on tile (x, y) and slid `cells` tiles' widths across and up.
    void SwipeTile(int x, int y, Vec2 cells, int steps = 8) {
        auto at = [&](int tx, int ty) { return ScreenPointOf(game.app(), TileAt(tx, ty).object()); };
        const float cell = at(1, 0).x - at(0, 0).x;
        DragGesture(game.app(), at(x, y), cells * cell, steps);
    }

    SceneObject& Root() { return game.Object(kRoot); }
    BoardManager& board() { return *game.Object(std::string(kRoot) + "/Board").GetComponent<BoardManager>(); }
    GUIManager& gui() { return *Root().GetComponent<GUIManager>(); }
    Tile& TileAt(int x, int y) { return *board().TileAt(x, y); }
    std::string Picture(int x, int y) {
        SpritePtr sprite = board().SpriteAt(x, y);
        return sprite ? sprite->name : "";
    }
    std::string Label(const std::string& child) {
        return game.Object(std::string(kRoot) + "/" + child).GetComponent<Text>()->text;
    }
    // A board with no line anywhere: five pictures in a pattern no three of which line up,
    // the sixth left for the test to place.
    void LayOutWithoutLines() {
        for (int x = 0; x < board().xSize; ++x)
            for (int y = 0; y < board().ySize; ++y) TileAt(x, y).render->sprite = board().characters[(x + 3 * y) % 5];
    }
    SpritePtr Spare() { return board().characters[5]; }
    void Settle() { game.StepSeconds(1.5); }

    CareGame game;
};

}  // namespace tw::test
