#include "match3/board_touch_area.h"

#include "match3/tile.h"
#include "platform/physics2d/physics2d.h"

namespace tw {

void BoardTouchArea::OnPointerDown(PointerEventData& event) {
    for (Collider2D* collider : Physics2D::OverlapPointAll(app(), {event.worldPosition.x, event.worldPosition.y}))
        if (Tile* tile = collider->GetComponent<Tile>()) {
            tile->OnMouseDown();
            return;
        }
}

}  // namespace tw
