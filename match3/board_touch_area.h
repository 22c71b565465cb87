#pragma once
// The board's backdrop takes the pointer before the screen underneath can, and hands a press
// to the tile whose collider lies under it.
#include "platform/core/runtime.h"
#include "platform/input/pointer_event.h"

namespace tw {

class BoardTouchArea : public ComponentOf<BoardTouchArea>, public IPointerDownHandler {
public:
    static constexpr const char* kTypeName = "BoardTouchArea";
    void Fields(FieldVisitor&) override {}
    void OnPointerDown(PointerEventData& event) override;
};

}  // namespace tw
