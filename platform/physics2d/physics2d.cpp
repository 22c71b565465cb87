/*
 * Answers ray and point queries by walking the registered colliders and testing the world shape
 * each has at that moment. Nothing is kept between calls. Where colliders tie, the earlier one in
 * ActiveColliders order wins.
 */
#include "platform/physics2d/physics2d.h"

#include <cmath>

#include "platform/core/application.h"
#include "platform/physics2d/shape_tests.h"
#include "platform/render/component_registry.h"

namespace tw {

std::vector<Collider2D*> Physics2D::ActiveColliders(Application& app) {
    return app.State<ComponentRegistry<Collider2D>>().Live();
}

RaycastHit2D Physics2D::Raycast(Application& app, Vec2 origin, Vec2 direction, float distance) {
    RaycastHit2D best;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (length <= 0) return best;
    // RayCast needs a unit direction. It also makes distances world units: (3, 0) becomes (1, 0),
    // so a hit 4 units away reports 4 whatever length was passed.
    const Vec2 dir = direction * (1.0f / length);
    for (Collider2D* c : ActiveColliders(app)) {
        const WorldShape2D shape = c->Shape();
        if (ContainsPoint(shape, origin)) continue;  // the collider the ray starts in
        auto entry = RayCast(shape, origin, dir, distance);
        // best tests false until it has a collider, so the first hit is taken at any distance;
        // best.distance starts at 0 and could not serve as the limit.
        if (entry && (!best || entry->distance < best.distance)) {
            best.collider = c;
            best.distance = entry->distance;
            best.normal = entry->normal;
            best.point = origin + dir * entry->distance;
        }
    }
    return best;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Application& app, Vec2 point) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : ActiveColliders(app))
        if (c->OverlapPoint(point)) out.push_back(c);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Application& app, Vec2 point) {
    auto all = OverlapPointAll(app, point);
    return all.empty() ? nullptr : all.front();
}

}  // namespace tw
