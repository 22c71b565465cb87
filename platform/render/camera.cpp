/*
 * Builds orthographic projections from a camera's placement and size, converts points between
 * pixels and world space with them, and picks the camera that stands for the screen. Enabling and
 * disabling update a shared registry, which Main searches afresh on each call.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/color_text.h"
#include "platform/render/component_registry.h"
#include "platform/render/screen.h"

namespace tw {

void Camera::Fields(FieldVisitor& f) {
    f("orthographicSize", orthographicSize);
    f("backgroundColor", backgroundColor);
    f("depth", depth);
    f.Computed("targetTexture", [&] {
        return targetTexture ? Json::array({targetTexture->width, targetTexture->height}) : Json(nullptr);
    });
}

void Camera::OnEnable() { app().State<ComponentRegistry<Camera>>().Add(this); }
void Camera::OnDisable() { app().State<ComponentRegistry<Camera>>().Remove(this); }

Projection Camera::ProjectionFor(int width, int height) const {
    Projection p;
    // Scale is ignored: a camera's view depends on its position and rotation only.
    Mat4 placement = object().WorldMatrix();
    // Dividing each axis column by its length removes scale: at scale 2 a column (2, 0, 0) becomes
    // (1, 0, 0). A column of length 0 is left alone to avoid dividing by zero.
    for (int col = 0; col < 3; ++col) {
        float length = 0;
        for (int row = 0; row < 3; ++row) length += placement.at(row, col) * placement.at(row, col);
        length = std::sqrt(length);
        if (length > 0)
            for (int row = 0; row < 3; ++row) placement.at(row, col) /= length;
    }
    p.view = placement.Inverse();
    p.halfHeight = orthographicSize > 0 ? orthographicSize : 1.0f;
    p.width = std::max(width, 1);
    p.height = std::max(height, 1);
    return p;
}

Projection Camera::CurrentProjection() const {
    if (targetTexture) return ProjectionFor(targetTexture->width, targetTexture->height);
    const Screen& screen = app().State<Screen>();
    return ProjectionFor(screen.width, screen.height);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return CurrentProjection().ToWorld({screen.x, screen.y}, screen.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Projection p = CurrentProjection();
    const Vec2 pixels = p.ToPixels(world);
    // z is depth in camera space: for an unturned camera at z -10, a world point at z 0 gives 10.
    return {pixels.x, pixels.y, p.view.TransformPoint(world).z};
}

Camera* Camera::Main(Application& app) {
    Camera* best = nullptr;
    for (Camera* c : app.State<ComponentRegistry<Camera>>().Live()) {
        // A camera without a texture wins even at a higher depth; otherwise the lower depth wins,
        // and on a tie the one enabled first stays.
        const bool better = !best || (best->targetTexture && !c->targetTexture) ||
                            (!best->targetTexture == !c->targetTexture && c->depth < best->depth);
        if (better) best = c;
    }
    return best;
}

Projection Camera::ScreenProjection(Application& app) {
    const Screen& screen = app.State<Screen>();
    // The screen's size is passed explicitly because the main camera may have a target texture,
    // whose size CurrentProjection would use.
    if (const Camera* main = Main(app)) return main->ProjectionFor(screen.width, screen.height);
    Projection p;
    p.width = std::max(screen.width, 1);
    p.height = std::max(screen.height, 1);
    return p;
}

}  // namespace tw
