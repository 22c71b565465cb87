#pragma once
// A gentle size pulse for a button that wants a tap: it shrinks by 0.01 a step down to
// `minScale`, grows back to 1, and so on, one step every `changeDelay` seconds.
#include "platform/core/runtime.h"

namespace tw {

class GUISizePingPong : public ComponentOf<GUISizePingPong> {
public:
    static constexpr const char* kTypeName = "GUISizePingPong";
    static void RegisterOperations(OperationRegistry& registry);
    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& f) override;

    void StopPong();
    bool isPulsing() const { return pong.IsRunning(); }

    Vec3 minScale{0.5f, 0.5f, 0.5f};
    float changeDelay = 0.03f;
    Ref<SceneObject> rectTransform;  // the element that pulses; its own object when unset
    TaskHandle pong;

private:
    Task Pong();
};

}  // namespace tw
