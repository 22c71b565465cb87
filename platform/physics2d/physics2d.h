#pragma once
// Queries of the 2D colliders in the scene. Ray casts skip the colliders that contain their
// origin, so a ray from a tile's centre finds its neighbour, not the tile itself.
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/physics2d/collider2d.h"

namespace tw {

class Application;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

struct Physics2D {
    static constexpr float kInfinity = 1e30f;

    // The enabled colliders on active objects, in the order they were switched on.
    static std::vector<Collider2D*> ActiveColliders(Application& app);
    // The nearest collider along the ray (`direction` need not be of length 1).
    static RaycastHit2D Raycast(Application& app, Vec2 origin, Vec2 direction, float distance = kInfinity);
    static std::vector<Collider2D*> OverlapPointAll(Application& app, Vec2 point);
    static Collider2D* OverlapPoint(Application& app, Vec2 point);
};

}  // namespace tw
