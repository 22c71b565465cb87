/*
 * Turns taps into selections and swaps, then clears lines of equal pictures. Tiles never move when
 * swapped: only the sprites change places, and an empty sprite marks a cleared cell. The first tap
 * stores the tile in previousSelected; a tap on a neighbour swaps the two, spends a move through
 * the GUIManager and searches for lines from both cells. When a line is cleared, the board's
 * FindNullTiles task is started to deal with the gaps.
 */
#include "match3/tile.h"

#include <algorithm>

#include "match3/board_manager.h"
#include "match3/gui_manager.h"
#include "match3/match3_statics.h"
#include "match3/sfx_manager.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/sprite_renderer.h"

namespace tw {

namespace {

void Play(Application& app, SFXManager::Clip clip) {
    if (SFXManager* sfx = app.State<Match3Statics>().sfx.get()) sfx->PlaySFX(clip);
}

}  // namespace

void Tile::RegisterOperations(OperationRegistry& r) {
    r.Add("Tap", &Tile::Tap);
    r.Add("Select", &Tile::Select);
    r.Add("Deselect", &Tile::Deselect);
    r.Add("ClearAllMatches", &Tile::ClearAllMatches);
}

void Tile::Fields(FieldVisitor& f) {
    TW_FIELDS(f, render, isSelected, matchFound);
}

void Tile::Awake() {
    if (!render) render = GetComponent<SpriteRenderer>();
}

bool Tile::IsEmpty() const { return !render || !render->sprite; }

void Tile::OnMouseDown() {
    BoardManager* board = app().State<Match3Statics>().board.get();
    // Taps are dropped while the board is shifting, since the pictures are still changing, and an
    // empty cell has nothing to select.
    if (IsEmpty() || (board && board->IsShifting())) return;
    if (isSelected) {
        Deselect();
        return;
    }
    Tile* previous = app().State<Match3Statics>().previousSelected.get();
    if (!previous) {
        Select();
        return;
    }
    const auto adjacent = GetAllAdjacentTiles();
    if (std::find(adjacent.begin(), adjacent.end(), previous) == adjacent.end()) {
        // Deselect sets previousSelected to null, so it must come before Select stores this tile
        // there.
        previous->Deselect();
        Select();
        return;
    }
    if (previous->render) SwapSprite(*previous->render);
    // Both cells received a new picture, so each may complete a line. A swap that completes none
    // isn't undone, and its move stays spent.
    previous->ClearAllMatches();
    previous->Deselect();
    ClearAllMatches();
}

void Tile::Select() {
    isSelected = true;
    if (render) render->color = kSelectedColor;
    app().State<Match3Statics>().previousSelected = this;
    Play(app(), SFXManager::Clip::Select);
}

void Tile::Deselect() {
    isSelected = false;
    if (render) render->color = Color::White();
    app().State<Match3Statics>().previousSelected = nullptr;
}

void Tile::SwapSprite(SpriteRenderer& other) {
    // Two equal pictures would change nothing, so no sound is played and no move is spent.
    if (!render || render->sprite == other.sprite) return;
    std::swap(render->sprite, other.sprite);
    Play(app(), SFXManager::Clip::Swap);
    if (GUIManager* gui = app().State<Match3Statics>().gui.get()) gui->SetMoveCounter(gui->MoveCounter() - 1);
}

// The tile in the next cell that way. The care screen's own colliders (the baby's) lie
// under the board, so a plain ray could stop on one of them between two tiles; the cell's
// centre is asked instead, and only a tile counts.
Tile* Tile::GetAdjacent(Vec2 direction) const {
    const SceneObject* board = object().parent();
    if (!board) return nullptr;
    // The step is taken in the board's own units and then transformed, so the board's scale and
    // position are covered.
    const Vec3 at = object().transform.localPosition;
    const Vec3 next = board->TransformPoint(
        {at.x + direction.x * BoardManager::kTileStep, at.y + direction.y * BoardManager::kTileStep, at.z});
    for (Collider2D* collider : Physics2D::OverlapPointAll(app(), {next.x, next.y}))
        if (Tile* tile = collider->GetComponent<Tile>(); tile && tile != this) return tile;
    return nullptr;
}

std::vector<Tile*> Tile::GetAllAdjacentTiles() const {
    std::vector<Tile*> out;
    for (Vec2 direction : kAdjacentDirections)
        if (Tile* t = GetAdjacent(direction)) out.push_back(t);
    return out;
}

// Walks cell by cell and stops at the board's edge, an empty cell or another picture. The starting
// tile isn't in the result.
std::vector<Tile*> Tile::FindMatch(Vec2 direction) const {
    std::vector<Tile*> out;
    if (IsEmpty()) return out;
    for (Tile* next = GetAdjacent(direction); next && !next->IsEmpty() && next->render->sprite == render->sprite;
         next = next->GetAdjacent(direction))
        out.push_back(next);
    return out;
}

void Tile::ClearMatch(std::span<const Vec2> directions) {
    std::vector<Tile*> matching;
    for (Vec2 direction : directions) {
        auto found = FindMatch(direction);
        matching.insert(matching.end(), found.begin(), found.end());
    }
    // This tile isn't counted, so two found make a line of three. One to the left and one to the
    // right are enough, because both directions share the list.
    if (matching.size() < 2) return;
    for (Tile* t : matching)
        if (t->render) t->render->sprite = nullptr;
    matchFound = true;
}

// Looks across, then up and down. This tile's own picture is kept until both passes are done,
// because the second still compares against it; that lets a cross or corner clear both arms.
void Tile::ClearAllMatches() {
    if (IsEmpty()) return;
    static constexpr std::array<Vec2, 2> kAcross{Vec2{-1, 0}, Vec2{1, 0}};
    static constexpr std::array<Vec2, 2> kUpDown{Vec2{0, 1}, Vec2{0, -1}};
    ClearMatch(kAcross);
    ClearMatch(kUpDown);
    if (!matchFound) return;
    render->sprite = nullptr;
    // Reset for the next search, or a later call without a line would clear this tile.
    matchFound = false;
    if (BoardManager* board = app().State<Match3Statics>().board.get()) StartTask(board->FindNullTiles());
    Play(app(), SFXManager::Clip::Clear);
}

}  // namespace tw
