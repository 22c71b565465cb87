#pragma once
// A toggle: a click flips `isOn`; its check graphic shows while on. Toggles of one group
// allow one on at a time.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace tw {

class ToggleGroup;

class Toggle : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "Toggle";

    bool isOn = true;
    Ref<Graphic> graphic;  // the check mark
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    static void RegisterOperations(OperationRegistry& r) {
        r.Add("SetIsOn", &Toggle::SetIsOn);
        r.Add("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
    }
    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnPointerClick(PointerEventData& event) override;

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

private:
    void Set(bool value, bool notify);
    void ShowCheck();
};

class ToggleGroup : public ComponentOf<ToggleGroup> {
public:
    static constexpr const char* kTypeName = "ToggleGroup";
    bool allowSwitchOff = false;

    void Fields(FieldVisitor& f) override { TW_FIELDS(f, allowSwitchOff); }
    // The toggles of the scene that name this group.
    std::vector<Toggle*> Toggles() const;
};

}  // namespace tw
