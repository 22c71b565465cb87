#pragma once
// The scene editor's prop swatch window: a swatch tints the shape prop last pressed.
#include "platform/core/runtime.h"

namespace tw {

// The scene object the player last pressed in the scene editor (the editing tools set it).
struct CurrentClickedObject {
    Ref<SceneObject> currentClickedObjectStatic;
    bool everPressed = false;  // tells "nothing pressed yet" from "pressed, since removed"
};

class SetDraggableColor : public ComponentOf<SetDraggableColor> {
public:
    static constexpr const char* kTypeName = "SetDraggableColor";

    void Start() override;
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, whereColorsAre); }
    void SetDraggableColorListener(SceneObject& swatch);

    Ref<SceneObject> whereColorsAre;
};

}  // namespace tw
