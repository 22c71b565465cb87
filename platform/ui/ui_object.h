#pragma once
// Making an interface object in code: a scene object with its rectangle placed under a parent.
// Every builder makes its rectangles here; looks (pictures, colours, fonts) go on top.
#include <string>

#include "platform/core/math.h"

namespace tw {

class SceneObject;

struct RectPlacement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};  // anchored position
    Vec2 size{100, 100};  // size delta

    // Filling the parent, less `inset` on every side.
    static RectPlacement Stretch(Vec2 inset = {0, 0}) {
        return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-inset.x * 2, -inset.y * 2}};
    }
    // `size` at `position` from the point `anchor` of the parent (its centre by default).
    static RectPlacement At(Vec2 position, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
        return {anchor, anchor, {0.5f, 0.5f}, position, size};
    }
};

SceneObject& CreateUiObject(SceneObject& parent, const std::string& name, const RectPlacement& placement);

// The two placements nearly every builder wants.
inline SceneObject& UiRect(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                           Vec2 anchor = {0.5f, 0.5f}) {
    return CreateUiObject(parent, name, RectPlacement::At(position, size, anchor));
}
inline SceneObject& UiStretch(SceneObject& parent, const std::string& name, Vec2 inset) {
    return CreateUiObject(parent, name, RectPlacement::Stretch(inset));
}
inline SceneObject& UiStretch(SceneObject& parent, const std::string& name, float inset = 0) {
    return UiStretch(parent, name, Vec2{inset, inset});
}

}  // namespace tw
