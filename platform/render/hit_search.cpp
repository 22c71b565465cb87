#include "platform/render/hit_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/core/application.h"
#include "platform/render/raycast_targets.h"
#include "platform/render/scene_walk.h"

namespace tw {

namespace {

// Rows x and y of (target pixels ← object space): pixel = row · (x, y, z, 1).
struct ScreenRows {
    std::array<float, 4> x, y;
};

ScreenRows RootRows(const Projection& p) {
    const float scaleX = p.width / (2 * p.halfWidth()), scaleY = p.height / (2 * p.halfHeight);
    ScreenRows r;
    for (int c = 0; c < 4; ++c) {
        r.x[c] = scaleX * p.view.at(0, c);
        r.y[c] = scaleY * p.view.at(1, c);
    }
    r.x[3] += p.width / 2.0f;
    r.y[3] += p.height / 2.0f;
    return r;
}

// The rows of a product take only the parent's rows: rows × local matrix.
ScreenRows ChildRows(const ScreenRows& parent, const SceneObject& object, const Rect* parentRect) {
    const Transform& t = object.transform;
    const Vec3& e = t.localEulerAngles;
    if (e.x == 0 && e.y == 0 && e.z == 0) {
        // Unrotated (most interface objects): scaled columns and the position taken through.
        const Vec3 p = LocalPositionIn(object, parentRect);
        const Vec3& s = t.localScale;
        const auto& px = parent.x;
        const auto& py = parent.y;
        return {{px[0] * s.x, px[1] * s.y, px[2] * s.z, px[0] * p.x + px[1] * p.y + px[2] * p.z + px[3]},
                {py[0] * s.x, py[1] * s.y, py[2] * s.z, py[0] * p.x + py[1] * p.y + py[2] * p.z + py[3]}};
    }
    const Mat4 local = LocalMatrixIn(object, parentRect);
    ScreenRows r;
    for (int c = 0; c < 4; ++c) {
        r.x[c] = parent.x[0] * local.at(0, c) + parent.x[1] * local.at(1, c) + parent.x[2] * local.at(2, c);
        r.y[c] = parent.y[0] * local.at(0, c) + parent.y[1] * local.at(1, c) + parent.y[2] * local.at(2, c);
    }
    r.x[3] += parent.x[3];
    r.y[3] += parent.y[3];
    return r;
}

// The point taken back into the rectangle's own plane (z = 0 there).
bool Contains(const ScreenRows& m, const Rect& r, Vec2 screen) {
    if (r.width <= 0 || r.height <= 0) return false;
    const float a = m.x[0], b = m.x[1], c = m.y[0], d = m.y[1];
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;  // seen edge on
    const float px = screen.x - m.x[3], py = screen.y - m.y[3];
    // The local point is (x, y) / det; compared without dividing, with det made positive.
    const float sign = det > 0 ? 1.0f : -1.0f;
    const float x = sign * (d * px - b * py), y = sign * (a * py - c * px), scale = sign * det;
    return x >= r.x * scale && x <= (r.x + r.width) * scale && y >= r.y * scale && y <= (r.y + r.height) * scale;
}

PixelRect Bounds(const ScreenRows& m, const Rect& r) {
    PixelRect b{1e30f, 1e30f, -1e30f, -1e30f};
    for (Vec2 corner :
         {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}}) {
        const float x = m.x[0] * corner.x + m.x[1] * corner.y + m.x[3];
        const float y = m.y[0] * corner.x + m.y[1] * corner.y + m.y[3];
        b = {std::min(b.left, x), std::min(b.bottom, y), std::max(b.right, x), std::max(b.top, y)};
    }
    return b;
}

// An object's rows and rectangle, as its children need them, and the screen point taken
// back into its own space: on its plane z = 0 `point`, moving by `perZ` for each unit of z.
struct Placement {
    ScreenRows rows;
    Rect rect;
    bool hasRect = false;
    bool pointKnown = false;  // false when the plane is seen edge on
    Vec2 point, perZ;
};

Placement PlacementFrom(const ScreenRows& rows, Rect rect, bool hasRect, Vec2 screen) {
    Placement p{rows, rect, hasRect};
    const float a = rows.x[0], b = rows.x[1], c = rows.y[0], d = rows.y[1];
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return p;
    const float qx = screen.x - rows.x[3], qy = screen.y - rows.y[3];
    p.pointKnown = true;
    p.point = {(d * qx - b * qy) / det, (a * qy - c * qx) / det};
    p.perZ = {(d * rows.x[2] - b * rows.y[2]) / det, (a * rows.y[2] - c * rows.x[2]) / det};
    return p;
}

// Without branches: most targets are not under the point, and which ones are is not predictable.
bool Between(float v, float a, float b) { return (v >= std::min(a, b)) & (v <= std::max(a, b)); }

// Placements of the parents met during one search. Siblings come one after another in the
// target list, so a small table seldom works a parent out twice.
class Placements {
public:
    Placements(const Projection& projection, Vec2 screen)
        : screen_(screen), root_(PlacementFrom(RootRows(projection), {}, false, screen)) {}

    const Placement& Of(const SceneObject* object) {
        if (!object) return root_;
        Slot& slot = slots_[(reinterpret_cast<std::uintptr_t>(object) >> 6) % kSlots];
        if (slot.object != object) {
            // Worked out before the slot is taken: the parent may share it.
            const Placement& parent = Of(object->parent());
            const Rect* parentRect = parent.hasRect ? &parent.rect : nullptr;
            const Placement placement =
                PlacementFrom(ChildRows(parent.rows, *object, parentRect), LocalRectIn(*object, parentRect),
                              object->rect() != nullptr, screen_);
            slot = {object, placement};
        }
        return slot.placement;
    }

    // Whether the screen point falls inside the object's rectangle.
    bool UnderPoint(const SceneObject& object) {
        const Placement& parent = Of(object.parent());
        const Rect* parentRect = parent.hasRect ? &parent.rect : nullptr;
        const Rect r = LocalRectIn(object, parentRect);
        if (r.width <= 0 || r.height <= 0) return false;
        const Transform& t = object.transform;
        const Vec3& e = t.localEulerAngles;
        if (!parent.pointKnown || e.x != 0 || e.y != 0 || e.z != 0)
            return Contains(ChildRows(parent.rows, object, parentRect), r, screen_);
        // Unrotated in a plane that faces the screen (the usual case): the parent's point,
        // moved to the object's depth, against the scaled rectangle. No matrix is built.
        const Vec3 p = LocalPositionIn(object, parentRect);
        const Vec3& s = t.localScale;
        if (s.x == 0 || s.y == 0) return false;  // flattened to a line
        const float x = parent.point.x - parent.perZ.x * p.z - p.x;
        const float y = parent.point.y - parent.perZ.y * p.z - p.y;
        return Between(x, s.x * r.x, s.x * (r.x + r.width)) & Between(y, s.y * r.y, s.y * (r.y + r.height));
    }

private:
    static constexpr std::size_t kSlots = 64;
    struct Slot {
        const SceneObject* object = nullptr;
        Placement placement;
    };
    Vec2 screen_;
    Placement root_;
    std::array<Slot, kSlots> slots_{};
};

// What the drawing walk settles for a graphic on the way down: its sort key, its clip, and
// whether it is drawn at all (it may need a canvas, and nothing under a destroyed object is).
struct DrawnAs {
    bool drawn = false;
    SortKey key;
    std::optional<PixelRect> clip;
};

DrawnAs SettleFromRoot(Placements& placements, ComponentRoles& roles, const SceneObject& object,
                       const Drawable& drawable, const ComponentRoles::Roles& kind) {
    std::array<const SceneObject*, 64> chain;
    std::size_t depth = 0;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (o->destroyRequested() || depth == chain.size()) return {};
        chain[depth++] = o;
    }
    std::optional<SortKey> scope;
    std::optional<PixelRect> clip;
    while (depth > 0) {
        const SceneObject& o = *chain[--depth];
        for (const auto& c : o.components()) {
            if (!c->enabled() || c->destroyRequested()) continue;
            const auto& r = roles.Of(*c);
            if (auto* s = ComponentRoles::AsSortingScope(*c, r); s && (!scope || s->OverridesSorting()))
                scope = s->ScopeSortKey();
            if (auto* m = ComponentRoles::AsClipScope(*c, r); m && m->ClipsChildren() && o.rect()) {
                const Placement& p = placements.Of(&o);
                clip = clip ? clip->Intersect(Bounds(p.rows, p.rect)) : Bounds(p.rows, p.rect);
            }
        }
    }
    DrawnAs result;
    std::optional<SortKey> own = kind.ownSortKey ? drawable.OwnSortKey() : std::nullopt;
    if (!own && !scope && kind.needsScope) return result;
    result.drawn = true;
    result.key = own ? *own : scope.value_or(SortKey{});
    result.clip = clip;
    return result;
}

bool Below(SortKey a, SortKey b) { return a.layer != b.layer ? a.layer < b.layer : a.order < b.order; }

int ComponentIndex(const Component& component) {
    const auto& list = component.object().components();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &component) return static_cast<int>(i);
    return -1;
}

int IndexAmong(Application& app, const SceneObject& object) {
    if (object.parent()) return object.siblingIndex();
    const auto roots = app.Roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i] == &object) return static_cast<int>(i);
    return -1;
}

// Whether the drawing walk meets `a` after `b`: an object's own graphics come before its
// children's, and earlier siblings' subtrees before later ones.
bool WalkedAfter(Application& app, const Component& a, const Component& b) {
    const SceneObject* objectA = &a.object();
    const SceneObject* objectB = &b.object();
    if (objectA == objectB) return ComponentIndex(a) > ComponentIndex(b);
    std::vector<const SceneObject*> pathA, pathB;
    for (const SceneObject* o = objectA; o; o = o->parent()) pathA.push_back(o);
    for (const SceneObject* o = objectB; o; o = o->parent()) pathB.push_back(o);
    auto ia = pathA.rbegin(), ib = pathB.rbegin();
    while (ia != pathA.rend() && ib != pathB.rend() && *ia == *ib) ++ia, ++ib;
    if (ia == pathA.rend()) return false;  // a is on b's object's way up: drawn first
    if (ib == pathB.rend()) return true;
    return IndexAmong(app, **ia) > IndexAmong(app, **ib);
}

}  // namespace

std::optional<TargetHit> TopmostTargetAt(Application& app, const Projection& projection, Vec2 screen) {
    ComponentRoles& roles = app.State<ComponentRoles>();
    Placements placements(projection, screen);
    struct Best {
        const RaycastTargets::Entry* entry;
        SortKey key;
    };
    std::optional<Best> best;
    for (const RaycastTargets::Entry& entry : app.State<RaycastTargets>().entries()) {
        // The object's placement first: the component is looked at only for the few under the point.
        if (!placements.UnderPoint(*entry.object)) continue;
        // Under the point: now the rarer questions the walk answers on its way down.
        if (!entry.drawable->IsRaycastTarget() || entry.owner->destroyRequested()) continue;
        const SceneObject& object = *entry.object;
        const DrawnAs drawn = SettleFromRoot(placements, roles, object, *entry.drawable, roles.Of(*entry.owner));
        if (!drawn.drawn || (drawn.clip && !drawn.clip->Contains(screen))) continue;
        if (best && (Below(drawn.key, best->key) ||
                     (drawn.key == best->key && !WalkedAfter(app, *entry.owner, *best->entry->owner))))
            continue;
        best = Best{&entry, drawn.key};
    }
    if (!best) return std::nullopt;
    return TargetHit{best->entry->owner, best->entry->object->WorldMatrix()};
}

}  // namespace tw
