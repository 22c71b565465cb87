#pragma once
// Local placement of a scene object. UI objects also carry a RectTransform, from which
// their local position follows (anchors in the parent's rectangle, pivot, size).
#include "platform/core/math.h"

namespace tw {

struct Transform {
    Vec3 localPosition{0, 0, 0};
    Vec3 localEulerAngles{0, 0, 0};  // degrees
    Vec3 localScale{1, 1, 1};
};

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
};

// A rectangle in some object's local space.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: lower-left corner
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

}  // namespace tw
