/*
 * Turns box and circle colliders into world-space shapes for point tests. A collider is in the
 * application's registry from OnEnable until OnDisable. Shape is built afresh from the object's
 * world matrix on each call, so a moved object needs no update here; z is dropped.
 */
#include "platform/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"
#include "platform/physics2d/shape_tests.h"
#include "platform/render/component_registry.h"

namespace tw {

namespace {
Vec2 XY(Vec3 v) { return {v.x, v.y}; }
float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

void Collider2D::Fields(FieldVisitor& f) {
    TW_FIELDS(f, isTrigger, offset);
}

void Collider2D::OnEnable() { app().State<ComponentRegistry<Collider2D>>().Add(this); }
void Collider2D::OnDisable() { app().State<ComponentRegistry<Collider2D>>().Remove(this); }

bool Collider2D::OverlapPoint(Vec2 worldPoint) const { return ContainsPoint(Shape(), worldPoint); }

void BoxCollider2D::Fields(FieldVisitor& f) {
    Collider2D::Fields(f);
    TW_FIELDS(f, size);
}

WorldShape2D BoxCollider2D::Shape() const {
    Vec2 extent = size;
    Vec2 centre = offset;
    // Zero on both axes means the size is taken from the object's rectangle, or is 1 by 1 without
    // one. A rectangle with x -20 and width 100 shifts the centre by 30.
    if (extent.x == 0 && extent.y == 0) {
        if (object().rect()) {
            const Rect r = object().LocalRect();
            extent = {r.width, r.height};
            centre = centre + r.Center();
        } else {
            extent = {1, 1};
        }
    }
    const Mat4 world = object().WorldMatrix();
    WorldShape2D shape;
    shape.kind = WorldShape2D::Kind::Box;
    shape.center = XY(world.TransformPoint({centre.x, centre.y, 0}));
    shape.axisX = XY(world.TransformVector({extent.x / 2, 0, 0}));
    shape.axisY = XY(world.TransformVector({0, extent.y / 2, 0}));
    return shape;
}

void CircleCollider2D::Fields(FieldVisitor& f) {
    Collider2D::Fields(f);
    TW_FIELDS(f, radius);
}

WorldShape2D CircleCollider2D::Shape() const {
    const Mat4 world = object().WorldMatrix();
    WorldShape2D shape;
    shape.kind = WorldShape2D::Kind::Circle;
    shape.center = XY(world.TransformPoint({offset.x, offset.y, 0}));
    // Under uneven scale the shape stays a circle and the larger axis counts: radius 2 with scales
    // 1 and 3 gives 6.
    const float scale =
        std::max(Length(XY(world.TransformVector({1, 0, 0}))), Length(XY(world.TransformVector({0, 1, 0}))));
    shape.radius = radius * scale;
    return shape;
}

}  // namespace tw
