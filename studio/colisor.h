#pragma once
// The scene editor's delete area: an object whose drag is let go over it is removed; one that
// only comes to lie on it (grown, or passing over) stays. While one overlaps it the icon grows
// a little.
#include "platform/core/runtime.h"

namespace tw {

class Colisor : public ComponentOf<Colisor> {
public:
    static constexpr const char* kTypeName = "Colisor";

    void Awake() override;
    void Fields(FieldVisitor& f) override {
        TW_FIELDS(f, objectToBeShown, objectToBeHidden, objectToBeHidden2);
    }
    // A drop that arrives with the finger's lift is felt as the contact begins.
    void OnTriggerEnter2D(Collider2D& other) override { OnTriggerStay2D(other); }
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    Ref<SceneObject> objectToBeShown;  // the area's icon
    Ref<SceneObject> objectToBeHidden, objectToBeHidden2;
};

}  // namespace tw
