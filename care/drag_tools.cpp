#include "care/drag_tools.h"

#include "care/care_shared.h"
#include "care/drag_move.h"
#include "platform/core/application.h"

namespace tw {

void ToolPlace::Remember(Component& tool) {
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
    f.Computed("isSoapDragging", [&] { return app().State<CareFlags>().isSoapDragging; });
}
void DragSoap::OnBeginDrag(PointerEventData&) { app().State<CareFlags>().isSoapDragging = true; }
void DragSoap::OnDrag(PointerEventData& event) { MoveByPointerDelta(*this, event); }
void DragSoap::OnEndDrag(PointerEventData&) {
    app().State<CareFlags>().isSoapDragging = false;
    place.PutBack(*this);
}
// A soap hidden mid-drag (leaving the bathroom) is no longer held.
void DragSoap::OnDisable() { app().State<CareFlags>().isSoapDragging = false; }

void DragChuveiro::Fields(FieldVisitor& f) {
    TW_FIELDS(f, fixedUpdateCount);
    f("home", place.home);
    f.Computed("isChuveiroDragging", [&] { return app().State<CareFlags>().isChuveiroDragging; });
}

void DragChuveiro::ShowWater(bool on) {
    if (!object().children().empty()) object().children().front()->SetActive(on);
}

void DragChuveiro::OnBeginDrag(PointerEventData&) {
    app().State<CareFlags>().isChuveiroDragging = true;
    ShowWater(true);
}

void DragChuveiro::OnDrag(PointerEventData& event) {
    MoveByPointerDelta(*this, event);
    app().State<CareFlags>().isChuveiroDragging = fixedUpdateCount >= kRinseStep;
}

void DragChuveiro::OnEndDrag(PointerEventData&) {
    app().State<CareFlags>().isChuveiroDragging = false;
    ShowWater(false);
    place.PutBack(*this);
}

void DragChuveiro::OnDisable() { app().State<CareFlags>().isChuveiroDragging = false; }

}  // namespace tw
