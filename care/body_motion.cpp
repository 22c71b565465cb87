/*
 * Moves the body in two independent ways: DragBaby follows the pointer sideways, and BreathAnim
 * stretches the body's parts vertically. Start collects those parts, Breath scales them by the
 * elapsed time, and Update turns the breath round at its end.
 */
#include "care/body_motion.h"

#include <algorithm>
#include <utility>

#include "care/wardrobe.h"
#include "platform/core/application.h"
#include "platform/render/camera.h"

namespace tw {

void DragBaby::OnDrag(PointerEventData& event) {
    if (!enableDrag) return;
    Camera* camera = Camera::Main(app());
    if (!camera) return;
    const Vec3 world = camera->ScreenToWorldPoint({event.position.x, event.position.y, kDepth});
    // Only x follows the pointer; y and z stay as they were. A pointer at x 0.7 leaves the baby at
    // 0.4.
    Vec3 at = object().WorldPosition();
    at.x = std::clamp(world.x, -kLimitX, kLimitX);
    object().SetWorldPosition(at);
}

void BreathAnim::Start() {
    parts.clear();
    if (!body) return;
    for (SceneObject* child : body->children()) {
        if (static_cast<int>(parts.size()) == kParts) break;
        parts.emplace_back(child);
    }
}

void BreathAnim::Fields(FieldVisitor& f) {
    f("body", body);
    f("parts", parts);
    f.Hidden(wardrobe);
    f("timeElapsed", timeElapsed);
    f("lerpDuration", lerpDuration);
    f("startValue", startValue);
    f("endValue", endValue);
    f("valueToLerp", valueToLerp);
    f("breatheWhileIdle", breatheWhileIdle);
}

void BreathAnim::Breath() {
    const float dt = static_cast<float>(app().clock().deltaTime);
    for (const Ref<SceneObject>& part : parts) {
        if (timeElapsed < lerpDuration) {
            const float t = std::clamp(timeElapsed / lerpDuration, 0.0f, 1.0f);
            // With the default 1 to 0.1 over 1 second, an elapsed 0.25 gives a height of 1 + 0.25
            // * -0.9 = 0.775.
            if (part) part->transform.localScale = {1, startValue + t * (endValue - startValue), 1};
            timeElapsed += dt;
        } else {
            valueToLerp = endValue;
        }
    }
}

void BreathAnim::Update() {
    if (!breatheWhileIdle) return;
    // timeElapsed is kept, so breathing resumes where it stopped.
    if (wardrobe && wardrobe->isDressUpTime) return;
    Breath();
    // One breath done: the next one goes the other way.
    if (timeElapsed >= lerpDuration) {
        std::swap(startValue, endValue);
        timeElapsed = 0;
    }
}

}  // namespace tw
