#pragma once
// Making an interface object in code: a scene object with its rectangle placed.
#include <string>

#include "platform/core/math.h"

namespace tw {

class Application;
class SceneObject;

struct RectPlacement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};  // anchored position
    Vec2 size{100, 100};  // size delta

    // Filling the parent, less `inset` on every side.
    static RectPlacement Stretch(Vec2 inset = {0, 0}) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-inset.x * 2, -inset.y * 2}}; }
    static RectPlacement At(Vec2 position, Vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }
};

SceneObject& CreateUiObject(Application& app, const std::string& name, SceneObject& parent, const RectPlacement& placement);

}  // namespace tw
