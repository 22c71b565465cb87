// The minigame's board in the real "Care" scene: a fresh board, selecting tiles, swaps and
// what they cost, lines cleared and refilled, and where the board sits on each screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "match3/instantiate_minigame_again.h"
#include "platform/ui/ui_system.h"
#include "support/match3_fixture.h"
#include "support/screen_box.h"

namespace tw::test {
namespace {

// Tiles are read column by column from the bottom, and `previous` carries over from the top of one
// column to the bottom of the next. So (1, 0) must differ from (0, 0) beside it and also from (0,
// 7). Within a column the previous tile is the one below, so a fresh board has no equal neighbours
// up or down either, and no line can be waiting on it.
TEST(Match3Board, FreshBoardsHaveNoEqualNeighboursInARowAndNoneEqualToTheTileMadeBefore) {
    Match3Game m;
    for (int round = 0; round < 6; ++round) {
        // Fetched again in each round, because PlayAgain at the end of the round puts a new game
        // in place of the old one.
        BoardManager& board = m.board();
        ASSERT_EQ(board.tiles.size(), 64u);
        std::string previous;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                const std::string picture = m.Picture(x, y);
                ASSERT_FALSE(picture.empty());
                if (x > 0) {
                    EXPECT_NE(picture, m.Picture(x - 1, y)) << "row " << y << " at " << x;
                }
                EXPECT_NE(picture, previous) << x << "," << y;
                previous = picture;
            }
        }
        EXPECT_EQ(m.gui().moveCounter, 60);
        EXPECT_EQ(m.gui().score, 0);
        m.game.Object("Canvas").GetComponent<InstantiateMinigameAgain>()->PlayAgain();
        // The new game needs a few frames to stand and the old one to go; the count after them
        // shows that exactly one board is left.
        m.game.app().StepFrames(3);
        EXPECT_EQ(m.game.Object("Canvas").GetComponentsInChildren<BoardManager>().size(), 1u);
    }
}

TEST(Match3Board, TilesAreShownAsColumnsOfPathsFromTheBottom) {
    Match3Game m;
    Json state;
    // The state is indexed as the board is, column first: ["tiles"][2][5] is the sixth tile from
    // the bottom of the third column.
    m.board().Inspect(state);
    ASSERT_EQ(state["tiles"].size(), 8u);
    ASSERT_EQ(state["tiles"][0].size(), 8u);
    EXPECT_EQ(state["tiles"][2][5], m.TileAt(2, 5).object().Path());
    EXPECT_LT(m.TileAt(2, 0).object().WorldPosition().y, m.TileAt(2, 5).object().WorldPosition().y);
    EXPECT_LT(m.TileAt(0, 3).object().WorldPosition().x, m.TileAt(2, 3).object().WorldPosition().x);
}

// The taps are made in order, and `selected` is the whole selection after the last one: a tile not
// listed there must be unselected.
struct SelectionCase {
    const char* name;
    std::vector<std::pair<int, int>> taps;
    std::set<std::pair<int, int>> selected;
};

TEST(Match3Board, TapsSelectDeselectAndMoveTheSelection) {
    const SelectionCase cases[] = {
        {"one tap selects", {{3, 3}}, {{3, 3}}},
        {"a second tap deselects", {{3, 3}, {3, 3}}, {}},
        {"a tile that is not a neighbour takes the selection", {{3, 3}, {5, 3}}, {{5, 3}}},
        {"a diagonal tile is not a neighbour", {{3, 3}, {4, 4}}, {{4, 4}}},
        {"a neighbour swaps, and nothing stays selected", {{3, 3}, {3, 4}}, {}},
    };
    for (const SelectionCase& c : cases) {
        // A new game for each case, so that no selection is left over from the case before.
        Match3Game m;
        m.LayOutWithoutLines();
        for (auto [x, y] : c.taps) m.TapTile(x, y);
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                const bool expected = c.selected.count({x, y}) != 0;
                EXPECT_EQ(m.TileAt(x, y).isSelected, expected) << c.name << " at " << x << "," << y;
                // The colour is compared as well as the flag, since the colour is what the player
                // sees; an unselected tile must not keep the selected colour.
                EXPECT_EQ(m.TileAt(x, y).render->color == Tile::kSelectedColor, expected) << c.name;
            }
        }
    }
}

TEST(Match3Board, EqualPicturesSwapForFreeAndOtherSwapsCostAMoveEvenWithoutALine) {
    Match3Game m;
    m.LayOutWithoutLines();
    // Two equal neighbours are only a pair, not a line, so the swap below changes nothing on the
    // board and has to be free.
    m.TileAt(4, 4).render->sprite = m.Spare();
    m.TileAt(5, 4).render->sprite = m.Spare();
    m.Swap(4, 4, 5, 4);
    EXPECT_EQ(m.gui().moveCounter, 60);
    EXPECT_EQ(m.Label("TopBar/MoveCounter"), "60");

    // Both pictures are noted before the swap. The move is paid for, 60 down to 59, and the
    // pictures stay exchanged although no line formed and the score is still 0.
    const std::string left = m.Picture(0, 0), right = m.Picture(1, 0);
    m.Swap(0, 0, 1, 0);
    m.Settle();
    EXPECT_EQ(m.gui().moveCounter, 59);
    EXPECT_EQ(m.Label("TopBar/MoveCounter"), "59");
    EXPECT_EQ(m.Picture(0, 0), right) << "not undone";
    EXPECT_EQ(m.Picture(1, 0), left);
    EXPECT_EQ(m.gui().score, 0);
}

// A swipe from a tile toward a neighbour swaps the two, as two taps do; a wiggle that stays on
// the tile only selects it, and a swipe off the board's edge swaps nothing.
TEST(Match3Board, ASwipeTowardANeighbourSwapsTheTwo) {
    // `cells` is the swipe measured in tiles. {-0.8, 0.1} from (3, 3) goes mostly left and reaches
    // (2, 3), {0.2, 0.1} never leaves its tile, and {-1, 0} from column 0 points at a column that
    // doesn't exist.
    struct Case {
        const char* what;
        int x, y;
        Vec2 cells;
        int toX, toY;  // the neighbour swapped with; (x, y) itself for none
    };
    for (const Case& c : {Case{"right", 3, 3, {1, 0}, 4, 3}, Case{"left", 3, 3, {-0.8f, 0.1f}, 2, 3},
                          Case{"up", 3, 3, {0.1f, 1}, 3, 4}, Case{"down", 5, 2, {0, -1}, 5, 1},
                          Case{"a wiggle", 3, 3, {0.2f, 0.1f}, 3, 3}, Case{"off the edge", 0, 6, {-1, 0}, 0, 6}}) {
        SCOPED_TRACE(c.what);
        Match3Game m;
        m.LayOutWithoutLines();
        // When no swap is expected, (toX, toY) is the tile itself, so `from` equals `to` and the
        // same two checks below say that the picture stayed where it was.
        const std::string from = m.Picture(c.x, c.y), to = m.Picture(c.toX, c.toY);
        m.SwipeTile(c.x, c.y, c.cells);
        m.Settle();
        EXPECT_EQ(m.Picture(c.x, c.y), to);
        EXPECT_EQ(m.Picture(c.toX, c.toY), from);
        const bool swapped = c.toX != c.x || c.toY != c.y;
        EXPECT_EQ(m.gui().moveCounter, swapped ? 59 : 60);
        EXPECT_EQ(m.TileAt(c.x, c.y).isSelected, !swapped) << "a press alone selects";
    }
}

TEST(Match3Board, TheFirstOpeningShowsAOneLineHowTo) {
    Match3Game m;
    const std::string howTo = std::string(Match3Game::kRoot) + "/HowTo";
    ASSERT_TRUE(m.game.Object(howTo).activeInHierarchy());
    EXPECT_EQ(m.Label("HowTo/Text"), "Swap two neighbouring tiles to line up three");
    m.TapOn(std::string(Match3Game::kRoot) + "/CloseButton");
    m.game.app().StepFrames(2);
    m.TapOn("Canvas/UI/Match3Button");
    m.game.app().StepFrames(2);
    EXPECT_FALSE(m.game.Object(howTo).activeInHierarchy()) << "the second opening";
    // After a restart the how-to must still stay hidden, so the fact that it was shown has to
    // outlive the run, not just the closed game.
    m.game.Restart();
    m.game.Open("Care", 10);
    m.TapOn("Canvas/UI/Match3Button");
    m.game.app().StepFrames(2);
    EXPECT_FALSE(m.game.Object(howTo).activeInHierarchy()) << "the next start";
}

// Three equal pictures lined up by a swap from the row above or below; `row` is where the line forms.
TEST(Match3Board, ALineOfThreeScoresFifteenAndItsPlacesAreRefilled) {
    // The bottom and the top row are the two edge cases: above row 0 there are seven tiles in each
    // column, above row 7 there is none.
    for (int row : {0, 7}) {
        Match3Game m;
        m.LayOutWithoutLines();
        // The third picture waits one row inside the board: in row 1 for a line in row 0, in row 6
        // for a line in row 7. Swapping it with (2, row) completes (0..2, row).
        const int from = row == 0 ? 1 : 6;
        m.TileAt(0, row).render->sprite = m.Spare();
        m.TileAt(1, row).render->sprite = m.Spare();
        m.TileAt(2, from).render->sprite = m.Spare();
        m.TapTile(2, row);
        // Tap is called on the tile itself so that no frame passes before the checks that follow:
        // the board must already count as shifting when this call returns.
        m.TileAt(2, from).Tap();  // the second tap, and in the same frame a third
        EXPECT_TRUE(m.board().IsShifting()) << "row " << row;
        m.TileAt(5, 5).Tap();
        EXPECT_FALSE(m.TileAt(5, 5).isSelected) << "taps wait while the board shifts";
        m.Settle();
        // Five points for each of the three tiles cleared. The third tap, on (5, 5), must add
        // neither points nor a cost, so one move is spent.
        EXPECT_EQ(m.gui().score, 15) << "row " << row;
        EXPECT_EQ(m.Label("TopBar/Score"), "15");
        EXPECT_EQ(m.gui().moveCounter, 59);
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) EXPECT_FALSE(m.Picture(x, y).empty()) << "row " << row << ": " << x << "," << y;
        }
        // Only columns 0 to 2 lost a tile, so these are the ones whose top picture is compared
        // with the one below it.
        for (int x = 0; x < 3; ++x)
            EXPECT_NE(m.Picture(x, 7), m.Picture(x, 6)) << "a new top picture differs from below";
    }
}

TEST(Match3Board, AnAcrossAndADownLineThroughOneTileClearTogether) {
    Match3Game m;
    m.LayOutWithoutLines();
    // A T: the swapped tile (2, 2) completes (0..2, 2) and (2, 2..4).
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 3}, {2, 4}, {2, 1}})
        m.TileAt(x, y).render->sprite = m.Spare();
    // The picture at (2, 1) moves up to (2, 2), where both lines meet. They share that tile, so
    // five different tiles go, worth 5 * 5 = 25; clearing just one of the lines would give 15. It
    // is a lower bound because refilled tiles may line up and score more.
    m.Swap(2, 2, 2, 1);
    m.Settle();
    EXPECT_GE(m.gui().score, 25) << "five tiles emptied";
}

// On every phone shape from 3 : 4 to 9 : 21 the whole board is on screen and centred, and its
// corner tiles take a player's taps.
TEST(Match3Board, TheWholeBoardIsOnScreenAndCentredOnEveryShape) {
    const std::pair<int, int> screens[] = {{1536, 2048}, {1080, 1920}, {720, 1280}, {480, 800},
                                           {1080, 2340}, {1440, 3200}, {1080, 2520}};
    for (const auto& [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Match3Game m(width, height);
        // The boxes below are read from the layout, so it is brought up to date for this screen
        // size first.
        RefreshInterfaceLayout(m.game.app());
        const ScreenBox frame =
            ScreenBoxOf(m.game.app(), m.game.Object(std::string(Match3Game::kRoot) + "/BoardBackdrop"));
        EXPECT_GE(frame.left, 0);
        EXPECT_LE(frame.right, static_cast<float>(width));
        EXPECT_GE(frame.bottom, 0);
        EXPECT_LE(frame.top, static_cast<float>(height));
        // The left margin may differ from the right one by two pixels at most: on a screen 1080
        // wide, a left edge at 40 needs a right edge between 1038 and 1042.
        EXPECT_NEAR(frame.left, static_cast<float>(width) - frame.right, 2) << "centred";
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{0, 7}, std::pair{7, 0}, std::pair{7, 7}}) {
            const Vec2 at = ScreenPointOf(m.game.app(), m.TileAt(x, y).object());
            EXPECT_TRUE(at.x > frame.left && at.x < frame.right && at.y > frame.bottom && at.y < frame.top)
                << x << "," << y;
            m.TapTile(x, y);
            EXPECT_TRUE(m.TileAt(x, y).isSelected) << x << "," << y;
            // The second tap deselects the tile again, so the next corner starts with nothing
            // selected.
            m.TapTile(x, y);
        }
        // The panels over it fit too.
        for (const char* piece : {"TopBar", "CloseButton"}) {
            const ScreenBox box = ScreenBoxOf(m.game.app(), m.game.Object(std::string(Match3Game::kRoot) + "/" + piece));
            EXPECT_GE(box.left, 0) << piece;
            EXPECT_LE(box.right, static_cast<float>(width)) << piece;
        }
    }
}

}  // namespace
}  // namespace tw::test
