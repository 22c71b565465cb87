#pragma once
// Finding the topmost raycast target under a screen point, as drawn: by sort key, then in
// the order of the tree. Only the registered raycast targets are looked at, each placed
// through its parent's placement (worked out once per parent and kept for the search), and
// only those under the point have their canvas and clips looked up.
#include <optional>

#include "platform/core/math.h"
#include "platform/render/projection.h"

namespace tw {

class Application;
class Component;

struct TargetHit {
    Component* component = nullptr;
    Mat4 world;  // the target's object to world
};

// The topmost raycast target whose rectangle contains the screen point (pixels from the
// lower-left corner). Mirrored and rotated elements are hit where they show.
std::optional<TargetHit> TopmostTargetAt(Application& app, const Projection& projection, Vec2 screen);

}  // namespace tw
