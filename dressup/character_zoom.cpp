#include "dressup/character_zoom.h"

#include <algorithm>

#include "shell/smooth_damp.h"

namespace tw {

namespace {

// Depth stays 1: a flat (0) depth scale would leave the body's matrix without an inverse, and
// taps on anything inside it could no longer be placed.
constexpr float kDepthScale = 1;

Vec3 LocalPosition(const SceneObject& body) { return body.LocalMatrix().TransformPoint({0, 0, 0}); }

// Moves the body's local Y a fraction `t` of the way to `targetY`; X stays, Z becomes 0.
void MoveY(SceneObject& body, float targetY, float t) {
    const Vec3 now = LocalPosition(body);
    const float y = now.y + (targetY - now.y) * t;
    if (RectTransform* rect = body.rect())
        rect->anchoredPosition.y += y - now.y;
    else
        body.transform.localPosition.y = y;
    body.transform.localPosition.z = 0;
}

void ScaleToward(SceneObject& body, float change, Vec2& velocity, float dt) {
    const Vec3 s = body.transform.localScale;
    const Vec2 next = SmoothDamp({s.x, s.y}, {s.x + change, s.y + change}, velocity, CharacterZoom::kSmoothTime, dt);
    body.transform.localScale = {next.x, next.y, kDepthScale};
}

}  // namespace

void CharacterZoom::Fields(FieldVisitor& f) {
    f("isZoomed", isZoomed);
    f("boyBody", boyBody);
    f("girlBody", girlBody);
    f("zoomIn", zoomIn);
    f("zoomOut", zoomOut);
    f("zoomInSize", zoomInSize);
    f("velocity", velocity);
    f("time", time);
}

void CharacterZoom::DoZoom() {
    zoomIn = !isZoomed;
    zoomOut = isZoomed;
}

void CharacterZoom::Update() {
    if (!boyBody || !girlBody) return;
    const auto dt = static_cast<float>(app().clock().deltaTime);
    if (zoomIn) ZoomInStep(dt);
    if (zoomOut) ZoomOutStep(dt);
}

void CharacterZoom::ZoomInStep(float dt) {
    time += dt * 0.7f;
    if (boyBody->transform.localScale.x >= zoomInSize || girlBody->transform.localScale.x >= zoomInSize) {
        zoomIn = false;
        Finish(zoomInSize, true);
        return;
    }
    const float t = std::clamp(time, 0.0f, 1.0f);
    MoveY(*boyBody, kZoomedY, t);
    MoveY(*girlBody, kZoomedY, t);
    ScaleToward(*boyBody, 1, velocity, dt);
    ScaleToward(*girlBody, 1, velocity, dt);
}

void CharacterZoom::ZoomOutStep(float dt) {
    time += dt * 0.7f;
    if (boyBody->transform.localScale.x <= 1 || girlBody->transform.localScale.x <= 1) {
        zoomOut = false;
        Finish(1, false);
        return;
    }
    const float t = std::clamp(time, 0.0f, 1.0f);
    MoveY(*boyBody, kDollY, t);
    MoveY(*girlBody, kPetY, t);
    ScaleToward(*boyBody, -1, velocity, dt);
    ScaleToward(*girlBody, -1.5f, velocity, dt);
}

// Whichever body reaches the limit first ends the zoom; the other snaps to the same scale.
void CharacterZoom::Finish(float scale, bool zoomed) {
    boyBody->transform.localScale = {scale, scale, kDepthScale};
    girlBody->transform.localScale = {scale, scale, kDepthScale};
    isZoomed = zoomed;
    time = 0;
}

}  // namespace tw
