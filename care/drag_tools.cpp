/*
 * Drag behaviour of the two bath tools. Each saves its anchored position in Awake, follows the
 * pointer while dragged, and goes back to the saved position on release and whenever it is
 * enabled. A public flag on each tells whether it is working at that moment.
 */
#include "care/drag_tools.h"

#include "care/drag_move.h"
#include "platform/core/application.h"

namespace tw {

void ToolPlace::Remember(Component& tool) {
    // The first call that finds a rect wins: once known_ is set, a later call cannot overwrite
    // home with a dragged position.
    if (RectTransform* rect = tool.object().rect(); rect && !known_) {
        home = rect->anchoredPosition;
        known_ = true;
    }
}

void ToolPlace::PutBack(Component& tool) const {
    if (RectTransform* rect = tool.object().rect(); rect && known_) rect->anchoredPosition = home;
}

void DragSoap::Fields(FieldVisitor& f) {
    f("home", place.home);
    f("isSoapDragging", isSoapDragging);
}
void DragSoap::OnBeginDrag(PointerEventData&) { isSoapDragging = true; }
void DragSoap::OnDrag(PointerEventData& event) { MoveByPointerDelta(*this, event); }
void DragSoap::OnEndDrag(PointerEventData&) {
    isSoapDragging = false;
    place.PutBack(*this);
}
// A soap hidden mid-drag (leaving the bathroom) is no longer held.
void DragSoap::OnDisable() { isSoapDragging = false; }

void DragChuveiro::Fields(FieldVisitor& f) {
    f("fixedUpdateCount", fixedUpdateCount);
    f("home", place.home);
    f("isChuveiroDragging", isChuveiroDragging);
}

void DragChuveiro::ShowWater(bool on) {
    if (!object().children().empty()) object().children().front()->SetActive(on);
}

void DragChuveiro::OnBeginDrag(PointerEventData&) {
    isChuveiroDragging = true;
    ShowWater(true);
}

void DragChuveiro::OnDrag(PointerEventData& event) {
    MoveByPointerDelta(*this, event);
    // FixedUpdate cycles the count from 1 to 5, so a drag event at 5 sets the flag and one at 3
    // clears it. Between drag events the flag keeps its last value.
    isChuveiroDragging = fixedUpdateCount >= kRinseStep;
}

void DragChuveiro::OnEndDrag(PointerEventData&) {
    isChuveiroDragging = false;
    ShowWater(false);
    place.PutBack(*this);
}

void DragChuveiro::OnDisable() { isChuveiroDragging = false; }

}  // namespace tw
