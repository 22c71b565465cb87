/*
 * Flips a toggle on click and keeps its check graphic in step; clicks and setters meet in Set,
 * which also switches off the rest of the group.
 */
#include "platform/ui/toggle.h"

#include "platform/core/application.h"

namespace tw {

void Toggle::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    TW_FIELDS(f, isOn, graphic, group, onValueChanged);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheck();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // In a group that must keep one on, clicking the one that is on leaves it on.
    if (isOn && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    isOn = value;
    // The recursion ends at once, since a toggle being switched off skips this block. The others
    // change and notify first, so this toggle's listeners already see them off.
    if (value && group)
        for (Toggle* other : group->Toggles())
            if (other != this && other->isOn) other->Set(false, notify);
    ShowCheck();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowCheck() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : app().FindObjectsOfType<Toggle>(true))
        if (t->group.get() == this) out.push_back(t);
    return out;
}

}  // namespace tw
