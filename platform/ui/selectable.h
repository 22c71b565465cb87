#pragma once
// The base of the interactive controls: interactable or not, press feedback as a tint on its
// target graphic, and selection by the event system when pressed.
#include "platform/core/runtime.h"
#include "platform/input/pointer_event.h"
#include "platform/ui/graphic.h"

namespace tw {

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void LateUpdate() override { ApplyTint(); }
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    // Interactable and on an active object.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    void SetInteractable(bool value) {
        interactable = value;
        ApplyTint();
    }
    bool isPressed() const { return pressed_; }

protected:
    void ApplyTint();

private:
    bool pressed_ = false;
};

}  // namespace tw
