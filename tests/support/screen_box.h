#pragma once
// Where an object's rectangle lands on the screen, in pixels: for checks that what the player
// taps does not lie under something else.
#include <algorithm>
#include <string>

#include "platform/core/application.h"
#include "platform/render/camera.h"

namespace tw::test {

struct ScreenBox {
    std::string path;
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Overlaps(const ScreenBox& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    float Area() const { return (right - left) * (top - bottom); }
    ScreenBox United(const ScreenBox& other) const {
        return {path, std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
};

inline ScreenBox ScreenBoxOf(Application& app, const SceneObject& object) {
    const Rect rect = object.LocalRect();
    const Projection projection = Camera::ScreenProjection(app);
    const Vec2 a = projection.ToPixels(object.TransformPoint({rect.x, rect.y, 0}));
    const Vec2 b = projection.ToPixels(object.TransformPoint({rect.x + rect.width, rect.y + rect.height, 0}));
    return {object.Path(), std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace tw::test
