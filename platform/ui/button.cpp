/*
 * Routes pointer clicks and calls from code through Press, which invokes onClick only while
 * interactable.
 */
#include "platform/ui/button.h"

namespace tw {

void Button::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    TW_FIELDS(f, onClick);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace tw
