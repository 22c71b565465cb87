#pragma once
// A bubble on the baby: rinsed off by the shower's water, which cleans the baby a little. A
// dirt spot (with `countsAsBubble` off) rinses off the same way.
#include "platform/core/runtime.h"

namespace tw {

class DragChuveiro;
class Tamago;

class Bubbles : public ComponentOf<Bubbles> {
public:
    static constexpr const char* kTypeName = "Bubbles";
    static constexpr float kRinseHygiene = 0.3f;
    void Awake() override;
    void Start() override;
    void Fields(FieldVisitor& f) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    Ref<Tamago> tamago;
    Ref<SceneObject> bubbleSpawn;
    Ref<DragChuveiro> shower;  // rinses while it is held
    bool countsAsBubble = true;
};

}  // namespace tw
