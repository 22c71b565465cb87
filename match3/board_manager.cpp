/*
 * Builds the grid of tiles and refills it after pictures have been removed. The tile objects stay
 * where CreateBoard put them; what falls is the picture, copied from row to row. FindNullTiles
 * looks for gaps column by column and awaits ShiftTilesDown for each column that has one, which
 * takes new pictures for the top row from GetNewSprite. Both building and refilling choose through
 * PickOneExcept, which draws from the shared random_ generator.
 */
#include "match3/board_manager.h"

#include <algorithm>

#include "match3/gui_manager.h"
#include "match3/match3_statics.h"
#include "match3/tile.h"
#include "platform/core/saturating.h"
#include "platform/render/sprite_renderer.h"

namespace tw {

void BoardManager::Fields(FieldVisitor& f) {
    TW_FIELDS(f, characters, tile, xSize, ySize);
    // The raw list is hidden because a readable form is given under the same name below.
    f.Hidden(tiles);
    // Shown as columns of paths, x first, each from the bottom row up.
    f.Computed("tiles", [&] {
        Json columns = Json::array();
        for (int x = 0; x < xSize; ++x) {
            Json column = Json::array();
            for (int y = 0; y < ySize; ++y) {
                const std::size_t i = static_cast<std::size_t>(x * ySize + y);
                SceneObject* o = i < tiles.size() ? tiles[i].get() : nullptr;
                column.push_back(o ? Json(o->Path()) : Json(nullptr));
            }
            columns.push_back(std::move(column));
        }
        return columns;
    });
    f.Computed("IsShifting", IsShifting());
    TW_FIELDS(f, seed);
    f.Hidden(random_, shifting_);
}

void BoardManager::Awake() {
    // A seed other than 0 makes the sequence of draws repeatable. Seeding must come before
    // CreateBoard, which already draws from random_.
    random_.seed(seed ? seed : std::random_device{}());
    app().State<Match3Statics>().board = this;
    CreateBoard(kTileStep, kTileStep);
}

void BoardManager::CreateBoard(float xOffset, float yOffset) {
    // The clamps keep a negative size from turning into a huge count. The list is sized even when
    // no board is made, and its empty entries read as missing tiles.
    tiles.assign(static_cast<std::size_t>(std::max(0, xSize) * std::max(0, ySize)), {});
    if (!tile || xSize <= 0 || ySize <= 0) {
        log().Warning("BoardManager: no tile template or an empty grid; no board made");
        return;
    }
    // A refill rules out up to three neighbours, so four different pictures are the fewest that
    // leave a choice in each case.
    if (characters.size() < 4) log().Warning("BoardManager: fewer than 4 tile pictures; lines may form at once");
    // Holds, per row, the picture of the column made before. With 8 rows, the tile at (1, 0) must
    // differ from (0, 0) through this list and from (0, 7) through `previous`, which carries over
    // from the top of one column to the bottom of the next.
    std::vector<SpritePtr> leftOfRow(static_cast<std::size_t>(ySize));
    SpritePtr previous;
    for (int x = 0; x < xSize; ++x) {
        for (int y = 0; y < ySize; ++y) {
            SceneObject& made = app().Instantiate(*tile, &object());
            made.SetName(tile->name());
            made.transform.localPosition = {xOffset * static_cast<float>(x), yOffset * static_cast<float>(y), 0};
            made.transform.localEulerAngles = tile->transform.localEulerAngles;
            tiles[static_cast<std::size_t>(x * ySize + y)] = &made;
            SpritePtr picked = PickOneExcept(characters, {leftOfRow[static_cast<std::size_t>(y)], previous});
            leftOfRow[static_cast<std::size_t>(y)] = picked;
            previous = picked;
            if (auto* renderer = made.GetComponent<SpriteRenderer>()) {
                renderer->sortingOrder = kTileSortingOrder;
                renderer->sprite = picked;
            }
            made.SetActive(true);  // the template is never active
        }
    }
}

// Works on its own copy of the list, so erasing leaves `characters` intact. Null entries and
// pictures already erased are skipped. When nothing remains, the first picture is returned
// although it may be one of those ruled out; with no pictures at all the result is null.
SpritePtr BoardManager::PickOneExcept(std::vector<SpritePtr> candidates, std::initializer_list<SpritePtr> without) {
    for (const SpritePtr& sprite : without) {
        if (!sprite) continue;
        auto it = std::find(candidates.begin(), candidates.end(), sprite);
        if (it != candidates.end()) candidates.erase(it);
    }
    if (candidates.empty()) return characters.empty() ? nullptr : characters.front();
    std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
    return candidates[pick(random_)];
}

Tile* BoardManager::TileAt(int x, int y) const {
    // The index alone would not catch a wrong row: with 8 rows, (2, 8) gives 24, which is the tile
    // at (3, 0).
    if (x < 0 || y < 0 || x >= xSize || y >= ySize) return nullptr;
    const std::size_t i = static_cast<std::size_t>(x * ySize + y);
    SceneObject* o = i < tiles.size() ? tiles[i].get() : nullptr;
    return o ? o->GetComponent<Tile>() : nullptr;
}

SpritePtr BoardManager::SpriteAt(int x, int y) const {
    Tile* t = TileAt(x, y);
    return t && t->render ? t->render->sprite : nullptr;
}

void BoardManager::SetSpriteAt(int x, int y, SpritePtr sprite) {
    if (Tile* t = TileAt(x, y); t && t->render) t->render->sprite = std::move(sprite);
}

// Starts one refill per column, at its lowest gap, and waits for it before going on to the next
// column. The matches are checked after that, once the pictures of this pass have stopped moving.
Task BoardManager::FindNullTiles() {
    for (int x = 0; x < xSize; ++x) {
        for (int y = 0; y < ySize; ++y) {
            Tile* t = TileAt(x, y);
            if (!t || !t->render || t->render->sprite) continue;
            co_await StartTask(ShiftTilesDown(x, y));
            break;  // the rest of this column waits for a later pass
        }
    }
    for (int x = 0; x < xSize; ++x)
        for (int y = 0; y < ySize; ++y)
            if (Tile* t = TileAt(x, y)) t->ClearAllMatches();
}

Task BoardManager::ShiftTilesDown(int x, int yStart, float shiftDelay) {
    // Raised before the first wait and lowered at the very end; a return added in between would
    // leave IsShifting() true for good.
    ++shifting_;
    int empty = 0;
    for (int y = yStart; y < ySize; ++y)
        if (Tile* t = TileAt(x, y); t && t->render && !t->render->sprite) ++empty;
    // Each round moves the column down one row and brings in one picture. With rows 2 to 4 empty
    // in a column of 8 there are three rounds: the picture from row 5 ends in row 2, three new
    // ones fill rows 5 to 7, and the score gains 15.
    for (int n = 0; n < empty; ++n) {
        if (GUIManager* gui = app().State<Match3Statics>().gui.get())
            gui->SetScore(SaturatingAdd(gui->Score(), kPointsPerTile));
        co_await WaitSeconds(shiftDelay);
        // Goes from the bottom up, so each row copies the one above before that one is
        // overwritten. When the gap is the top row itself, the loop does nothing.
        for (int y = yStart; y < ySize - 1; ++y) SetSpriteAt(x, y, SpriteAt(x, y + 1));
        SetSpriteAt(x, ySize - 1, GetNewSprite(x, ySize - 1));
    }
    --shifting_;
}

// Rules out the pictures to the left, to the right and below; a side beyond the edge counts as
// null and rules out nothing.
SpritePtr BoardManager::GetNewSprite(int x, int y) {
    return PickOneExcept(characters,
                         {x > 0 ? SpriteAt(x - 1, y) : nullptr, x < xSize - 1 ? SpriteAt(x + 1, y) : nullptr,
                          y > 0 ? SpriteAt(x, y - 1) : nullptr});
}

}  // namespace tw
