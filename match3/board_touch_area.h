#pragma once
// The board's backdrop takes the pointer before the screen underneath can, and hands a press
// to the tile whose collider lies under it. A swipe from that tile toward a neighbour swaps
// the two, as tapping one and then the other does.
#include "platform/core/runtime.h"
#include "platform/input/pointer_event.h"

namespace tw {

class Tile;

class BoardTouchArea : public ComponentOf<BoardTouchArea>,
                       public IPointerDownHandler,
                       public IBeginDragHandler,
                       public IDragHandler {
public:
    static constexpr const char* kTypeName = "BoardTouchArea";
    static constexpr float kSwipeCells = 0.4f;  // of the way to the neighbour that makes a swipe
    void Fields(FieldVisitor& f) override { f.Hidden(pressed_, pressedAt_); }
    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& event) override;

private:
    Ref<Tile> pressed_;  // the tile the finger went down on, until it swipes
    Vec3 pressedAt_;
};

}  // namespace tw
