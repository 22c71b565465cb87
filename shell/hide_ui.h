#pragma once
// Hides the interface for a clean view of the character and brings it back. Index 0 of
// `objectToHide` always stays; index 1 is the saved-characters panel, which comes back only
// when it was open.
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

class Button;

class HideUi : public ComponentOf<HideUi> {
public:
    static constexpr const char* kTypeName = "HideUi";
    static constexpr const char* kPresetsPanelName = "PlaceToInstantiatePresets";

    static void RegisterOperations(OperationRegistry& r) { r.Add("HideAllUi", &HideUi::HideAllUi); }
    void Start() override;
    void Fields(FieldVisitor& f) override;

    void HideAllUi();

    std::vector<Ref<SceneObject>> objectToHide;
    Ref<Button> showUI;
    Ref<SceneObject> hiddenUIButtons;
    bool active = true;
    bool wasPresetScreenOpen = false;

private:
    void SetShowButtonsActive(bool value);
};

}  // namespace tw
