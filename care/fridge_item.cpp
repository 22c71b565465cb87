/*
 * Decides at the start of a drag whether a fridge tile scrolls its list or gives out a dish, then
 * redirects the rest of the drag by changing event.pointerDrag. The tile's own drag and end
 * handlers can therefore stay empty. The stock is checked here but not lowered.
 */
#include "care/fridge_item.h"

#include <cmath>

#include "care/inventory.h"
#include "platform/core/application.h"
#include "platform/input/event_dispatch.h"
#include "platform/render/camera.h"
#include "platform/ui/scroll_rect.h"

namespace tw {

namespace {

// Searches from the parent upwards, so the nearest enclosing list wins; null when there is none.
ScrollRect* ListOf(SceneObject& object) {
    for (SceneObject* at = object.parent(); at; at = at->parent())
        if (auto* scroll = at->GetComponent<ScrollRect>()) return scroll;
    return nullptr;
}

}  // namespace

void FridgeItem::Fields(FieldVisitor& f) {
    TW_FIELDS(f, inventory, item, dish, dragLayer);
}

void FridgeItem::OnInitializePotentialDrag(PointerEventData& event) {
    if (ScrollRect* list = ListOf(object())) list->OnInitializePotentialDrag(event);
}

void FridgeItem::OnBeginDrag(PointerEventData& event) {
    const Vec2 moved = event.position - event.pressPosition;
    ScrollRect* list = ListOf(object());
    // Sideways movement must be more than twice the vertical: (50, 20) scrolls since 50 > 40,
    // while (30, 20) goes on to the dish.
    if (list && std::abs(moved.x) > 2 * std::abs(moved.y)) {
        event.pointerDrag = &list->object();
        list->OnBeginDrag(event);
        return;
    }
    // Stays null when no dish can be given, so the tile does not remain the drag's target.
    event.pointerDrag = nullptr;
    const int* amount = inventory ? inventory->AmountOfField(item) : nullptr;
    if (!amount || *amount <= 0 || !dish || !dragLayer) return;

    Vec3 at = object().WorldPosition();
    if (Camera* camera = Camera::Main(app())) {
        const Vec3 pointer = camera->ScreenToWorldPoint({event.position.x, event.position.y, 0});
        at = {pointer.x, pointer.y, at.z};
    }
    SceneObject& carried = app().Instantiate(*dish, dragLayer.get(), at, {0, 0, 0});
    carried.SetActive(true);
    event.pointerDrag = &carried;
    // The dish did not exist when the drag began, so it is told of the beginning here.
    ExecuteEvent<IBeginDragHandler>(&carried, [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
}

}  // namespace tw
