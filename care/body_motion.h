#pragma once
// The baby's body moving: dragged sideways across the room (never past x ±0.4), and breathing
// gently while nothing else moves it.
#include <vector>

#include "platform/core/runtime.h"
#include "platform/input/pointer_event.h"

namespace tw {

class Wardrobe;

class DragBaby : public ComponentOf<DragBaby>, public IDragHandler, public IBeginDragHandler {
public:
    static constexpr const char* kTypeName = "DragBaby";
    static constexpr float kLimitX = 0.4f;
    static constexpr float kDepth = 15;
    void Fields(FieldVisitor& f) override { f("enableDrag", enableDrag); }
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& event) override;

    bool enableDrag = true;
};

class BreathAnim : public ComponentOf<BreathAnim> {
public:
    static constexpr const char* kTypeName = "BreathAnim";
    static constexpr int kParts = 24;
    static void RegisterOperations(OperationRegistry& r) { r.Add("Breath", &BreathAnim::Breath); }
    void Start() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    void Breath();

    Ref<SceneObject> body;
    std::vector<Ref<SceneObject>> parts;
    Ref<Wardrobe> wardrobe;  // open: the baby holds its breath
    float timeElapsed = 0;
    float lerpDuration = 1;
    float startValue = 1;
    float endValue = 0.1f;
    float valueToLerp = 0;
    bool breatheWhileIdle = false;  // in and out from startValue to endValue and back
};

}  // namespace tw
