#pragma once
// Opens the care mode's menu, the canvas's "TudoDentro" panel.
#include "platform/core/runtime.h"

namespace tw {

class UiCloseScreens : public ComponentOf<UiCloseScreens> {
public:
    static constexpr const char* kTypeName = "UiCloseScreens";
    static void RegisterOperations(OperationRegistry& r) { r.Add("ShowCareMenu", &UiCloseScreens::ShowCareMenu); }
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, tudoDentro); }
    void ShowCareMenu();

    Ref<SceneObject> tudoDentro;  // found on first use
};

}  // namespace tw
