#pragma once
// Overlap and ray tests between world shapes.
#include <optional>

#include "platform/physics2d/collider2d.h"

namespace tw {

struct Aabb2D {
    float minX, minY, maxX, maxY;
};

Aabb2D BoundsOf(const WorldShape2D& shape);
bool Overlaps(const WorldShape2D& a, const WorldShape2D& b);
bool ContainsPoint(const WorldShape2D& shape, Vec2 point);
// Distance along the ray (direction of length 1) to where it enters the shape.
struct RayEntry {
    float distance;
    Vec2 normal;
};
std::optional<RayEntry> RayCast(const WorldShape2D& shape, Vec2 origin, Vec2 direction, float maxDistance);

}  // namespace tw
