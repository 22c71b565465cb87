#pragma once
// A one-line button that shows a screen.
#include "platform/core/runtime.h"

namespace tw {

// Shows `objectToHide` exactly when `active` is false: with the default it opens the screen.
class LockedScreen : public ComponentOf<LockedScreen> {
public:
    static constexpr const char* kTypeName = "LockedScreen";
    static void RegisterOperations(OperationRegistry& r) { r.Add("ShowAllUi", &LockedScreen::ShowAllUi); }
    void Fields(FieldVisitor& f) override;
    void ShowAllUi();

    Ref<SceneObject> objectToHide;
    bool active = false;
};

}  // namespace tw
