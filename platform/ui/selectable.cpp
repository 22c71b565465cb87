/*
 * Turns presses into a tint on the target graphic, recomputed from the interactable and pressed
 * flags rather than stored.
 */
#include "platform/ui/selectable.h"

#include "platform/core/application.h"
#include "platform/input/event_system.h"

namespace tw {

void Selectable::Fields(FieldVisitor& f) {
    TW_FIELDS(f, interactable, targetGraphic);
    f.Hidden(colors, pressed_);
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = targetGraphic.get()) g->stateTint = Color::White();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    app().State<EventSystem>().SetSelectedGameObject(&object());
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a control switched off while held does not come
    // back looking pressed.
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    g->stateTint = !interactable ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
}

}  // namespace tw
