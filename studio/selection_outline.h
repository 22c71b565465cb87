#pragma once
// The scene editor's outline round the selected object. It lives in the interface, under its
// buttons and windows, so photos of the scene (taken without the interface) never show it.
#include "platform/core/runtime.h"

namespace tw {

class SavePresets;

class SelectionOutline : public ComponentOf<SelectionOutline> {
public:
    static constexpr const char* kTypeName = "SelectionOutline";
    static constexpr float kMargin = 14;  // between the object's rectangle and the line

    void LateUpdate() override;
    void Fields(FieldVisitor& f) override;

    Ref<SavePresets> savePresets;
    Ref<SceneObject> frame;  // the outline picture, a child, shown while something is selected
};

}  // namespace tw
