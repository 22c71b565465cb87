#pragma once
// The baby's body ("Canvas/BodyController/BubbleSpawn"): rubbed with the soap it foams, one
// bubble every second fixed step where the soap touches, at most 401 alive. Rinsing the last
// bubble ends the bath with a clean sparkle.
#include "platform/core/runtime.h"

namespace tw {

class DragSoap;

class BodyCollisor : public ComponentOf<BodyCollisor> {
public:
    static constexpr const char* kTypeName = "BodyCollisor";
    static constexpr int kMaxBubbles = 400;  // one more is made at this count
    void Fields(FieldVisitor& f) override;
    void FixedUpdate() override { fixedUpdateCount = fixedUpdateCount >= 2 ? 1 : fixedUpdateCount + 1; }
    void OnTriggerStay2D(Collider2D& other) override;
    void BubbleRinsed();

    Ref<SceneObject> bubbles;  // the template of one bubble
    Ref<DragSoap> soap;        // the body foams while it is held
    Ref<SceneObject> sparkle;  // a particle effect played when the last bubble is rinsed
    float fixedUpdateCount = 0;
    int totalBubbles = 0;
};

}  // namespace tw
