#pragma once
// Turns a picture over one axis at a time (a balloon's "Flip" button): an angle of 180 or
// more goes back to 0, one of 0 or less goes to 180. The picture keeps no rotation of its own
// about the two other axes.
#include "platform/core/runtime.h"

namespace tw {

class FlipObject : public ComponentOf<FlipObject> {
public:
    static constexpr const char* kTypeName = "FlipObject";
    static void RegisterOperations(OperationRegistry& registry);
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, wichObject); }

    void FlipVertically();    // about Y, in the picture's own rotation
    void FlipHorizontally();  // about X, in the world
    void FlipDiagonally();    // about Z, in the world

    Ref<SceneObject> wichObject;
};

}  // namespace tw
