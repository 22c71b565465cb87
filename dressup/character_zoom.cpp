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
    TW_FIELDS(f, isZoomed, boyBody, girlBody, zoomIn, zoomOut, zoomInSize, velocity, time);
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

// How far the leading body's scale has come between 1 and the zoomed size, 0 to 1.
float CharacterZoom::ScaleProgress(bool growing) const {
    const float leading = growing ? std::max(boyBody->transform.localScale.x, girlBody->transform.localScale.x)
                                  : std::min(boyBody->transform.localScale.x, girlBody->transform.localScale.x);
    const float span = zoomInSize - 1;
    if (span <= 0) return 1;
    return std::clamp(growing ? (leading - 1) / span : (zoomInSize - leading) / span, 0.0f, 1.0f);
}

// The bodies move at least as far as the leading scale has come, so they are where they are
// going when the scale arrives; the time alone would leave them short, the more so the faster
// the scale goes, and each zoom out would leave the idol lower.
float CharacterZoom::MoveFraction(bool growing) const {
    return std::max(std::clamp(time, 0.0f, 1.0f), ScaleProgress(growing));
}

void CharacterZoom::ZoomInStep(float dt) {
    time += dt * 0.7f;
    if (boyBody->transform.localScale.x >= zoomInSize || girlBody->transform.localScale.x >= zoomInSize) {
        zoomIn = false;
        MoveY(*boyBody, kZoomedY, 1);
        MoveY(*girlBody, kZoomedY, 1);
        Finish(zoomInSize, true);
        return;
    }
    const float t = MoveFraction(true);
    MoveY(*boyBody, kZoomedY, t);
    MoveY(*girlBody, kZoomedY, t);
    ScaleToward(*boyBody, 1, velocity, dt);
    ScaleToward(*girlBody, 1, velocity, dt);
}

void CharacterZoom::ZoomOutStep(float dt) {
    time += dt * 0.7f;
    if (boyBody->transform.localScale.x <= 1 || girlBody->transform.localScale.x <= 1) {
        zoomOut = false;
        MoveY(*boyBody, kDollY, 1);
        MoveY(*girlBody, kPetY, 1);
        Finish(1, false);
        return;
    }
    const float t = MoveFraction(false);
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
