#pragma once
// Where an object sits inside a parent whose rectangle is known: its own rectangle and its
// local position. The same rule as SceneObject::LocalRect/LocalMatrix, but without walking up
// to the root for every object; inline because the scene walks call them for every object.
#include "platform/core/scene_object.h"

namespace tw {

// `parentRect` is null when the parent has no rectangle.
inline Rect LocalRectIn(const SceneObject& object, const Rect* parentRect) {
    const RectTransform* r = object.rect();
    if (!r) return {};
    Vec2 size = r->sizeDelta;
    if (parentRect) {
        size.x += (r->anchorMax.x - r->anchorMin.x) * parentRect->width;
        size.y += (r->anchorMax.y - r->anchorMin.y) * parentRect->height;
    }
    return {-r->pivot.x * size.x, -r->pivot.y * size.y, size.x, size.y};
}

inline Vec3 LocalPositionIn(const SceneObject& object, const Rect* parentRect) {
    Vec3 position = object.transform.localPosition;
    if (const RectTransform* r = object.rect()) {
        Vec2 anchorPoint{0, 0};
        if (parentRect) {
            const Rect& p = *parentRect;
            const Vec2 lo{p.x + r->anchorMin.x * p.width, p.y + r->anchorMin.y * p.height};
            const Vec2 hi{p.x + r->anchorMax.x * p.width, p.y + r->anchorMax.y * p.height};
            anchorPoint = {lo.x + (hi.x - lo.x) * r->pivot.x, lo.y + (hi.y - lo.y) * r->pivot.y};
        }
        position.x = anchorPoint.x + r->anchoredPosition.x;
        position.y = anchorPoint.y + r->anchoredPosition.y;
    }
    return position;
}

}  // namespace tw
