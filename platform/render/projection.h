#pragma once
// From world space to a target's pixels through an orthographic camera: the camera shows
// `halfHeight` world units above and below its centre and as many as the aspect gives across.
#include "platform/core/math.h"

namespace tw {

struct Projection {
    Mat4 view;  // world to camera space
    float halfHeight = 1.0f;
    int width = 1;  // target pixels
    int height = 1;

    float halfWidth() const { return halfHeight * width / static_cast<float>(height); }
    float pixelsPerUnit() const { return height / (2.0f * halfHeight); }
    // Target pixels from the lower-left corner.
    Vec2 ToPixels(Vec3 world) const {
        const Vec3 c = view.TransformPoint(world);
        return {(c.x / halfWidth() + 1.0f) * 0.5f * width, (c.y / halfHeight + 1.0f) * 0.5f * height};
    }
    Vec3 ToWorld(Vec2 pixels, float depth) const {
        const Vec3 c{(pixels.x / width * 2.0f - 1.0f) * halfWidth(), (pixels.y / height * 2.0f - 1.0f) * halfHeight,
                     depth};
        return view.Inverse().TransformPoint(c);
    }
};

}  // namespace tw
