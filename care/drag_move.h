#pragma once
// Moves a dragged interface object by the pointer's movement: screen pixels turned into the
// canvas's reference units, so the object stays under the finger.
namespace tw {

class Component;
struct PointerEventData;

void MoveByPointerDelta(Component& dragged, const PointerEventData& event);

}  // namespace tw
