#include "rewards/gui_size_ping_pong.h"

namespace tw {

void GUISizePingPong::RegisterOperations(OperationRegistry& registry) {
    registry.Add("StopPong", &GUISizePingPong::StopPong);
}

void GUISizePingPong::Fields(FieldVisitor& f) {
    TW_FIELDS(f, minScale, changeDelay, rectTransform);
    f.Computed("pong", [&] { return pong.IsRunning(); });
}

// Started on every enable rather than only the first: a window that closes stops the pulse
// with its object, and a claim still waiting when it reopens should pulse again.
void GUISizePingPong::OnEnable() {
    if (!pong.IsRunning()) pong = StartTask(Pong());
}

void GUISizePingPong::OnDisable() { StopPong(); }

void GUISizePingPong::StopPong() { pong.Stop(); }

Task GUISizePingPong::Pong() {
    bool shrinking = true;
    for (;;) {
        SceneObject& element = rectTransform ? *rectTransform : object();
        Vec3& scale = element.transform.localScale;
        const float step = shrinking ? -0.01f : 0.01f;
        scale = {scale.x + step, scale.y + step, scale.z + step};
        if (shrinking && scale.x <= minScale.x)
            shrinking = false;
        else if (!shrinking && scale.x >= 1.0f)
            shrinking = true;
        co_await WaitSeconds(changeDelay);
    }
}

}  // namespace tw
