#include "platform/ui/button.h"

namespace tw {

void Button::Inspect(Json& state) const {
    Selectable::Inspect(state);
    state["onClick"] = onClick.Describe();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace tw
