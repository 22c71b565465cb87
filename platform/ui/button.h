#pragma once
// A button: a click while interactable runs its actions, the scene's persistent calls first,
// then the listeners added at run time.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace tw {

class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "Button";

    UiEvent<> onClick;

    static void RegisterOperations(OperationRegistry& r) {
        r.Add("Press", &Button::Press);
        r.Add("SetInteractable", &Button::SetInteractable);
    }
    void Fields(FieldVisitor& f) override;
    void OnPointerClick(PointerEventData& event) override;
    // A click from code: the same rule as a tap (nothing while not interactable).
    void Press();
};

}  // namespace tw
