/*
 * Funnels pointer clicks and direct calls through one interactable check before onClick is
 * invoked.
 */
#include "platform/ui/button.h"

namespace tw {

void Button::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("onClick", onClick);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace tw
