/*
 * Turns presses and drags on the board into clicks on tiles. OnPointerDown clicks the first tile
 * found under the pointer and remembers it with the place of the press; OnDrag measures from there
 * and, once the finger has gone far enough, clicks the neighbour in that direction.
 */
#include "match3/board_touch_area.h"

#include <cmath>

#include "match3/tile.h"
#include "platform/core/application.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/camera.h"

namespace tw {

void BoardTouchArea::OnPointerDown(PointerEventData& event) {
    pressed_ = nullptr;
    pressedAt_ = event.worldPosition;
    for (Collider2D* collider : Physics2D::OverlapPointAll(app(), {event.worldPosition.x, event.worldPosition.y}))
        if (Tile* tile = collider->GetComponent<Tile>()) {
            // Read before the click, which may change the selection.
            const bool wasSelected = tile->isSelected;
            tile->OnMouseDown();
            // A press that selected the tile, or took back its selection, may still swipe.
            if (tile->isSelected || wasSelected) pressed_ = tile;
            return;
        }
}

void BoardTouchArea::OnDrag(PointerEventData& event) {
    Tile* from = pressed_.get();
    if (!from) return;
    const Vec3 at = Camera::ScreenProjection(app()).ToWorld(event.position, pressedAt_.z);
    const float dx = at.x - pressedAt_.x, dy = at.y - pressedAt_.y;
    // The longer axis decides, and a tie goes to the horizontal: a move of (-0.05, 0.02) means the
    // left neighbour.
    const Vec2 direction =
        std::abs(dx) >= std::abs(dy) ? Vec2{dx < 0 ? -1.0f : 1.0f, 0} : Vec2{0, dy < 0 ? -1.0f : 1.0f};
    Tile* to = from->GetAdjacent(direction);
    if (!to) return;
    // The limit follows the real distance between the tiles, so it still fits a scaled board: at
    // 0.12 apart a swipe needs 0.048.
    const Vec3 step = to->object().WorldPosition() - from->object().WorldPosition();
    const float cell = std::hypot(step.x, step.y);
    if (std::max(std::abs(dx), std::abs(dy)) < kSwipeCells * cell) return;
    pressed_ = nullptr;  // one swap a swipe
    if (!from->isSelected) from->Select();
    to->OnMouseDown();
}

}  // namespace tw
