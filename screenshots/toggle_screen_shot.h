#pragma once
// A button that shows or hides one object around a capture: with `active` true (the default)
// it hides it.
#include "platform/core/runtime.h"

namespace tw {

class toggleScreenShot : public ComponentOf<toggleScreenShot> {
public:
    static constexpr const char* kTypeName = "toggleScreenShot";
    static void RegisterOperations(OperationRegistry& registry) {
        registry.Add("ShowAllUi", &toggleScreenShot::ShowAllUi);
    }
    void Fields(FieldVisitor& f) override;

    void ShowAllUi();

    Ref<SceneObject> objectToHide;
    bool active = true;
};

}  // namespace tw
