/*
 * Flattens the object tree into the list of items to draw, in drawing order. WalkScene sends each
 * root through one Walker, which carries the world matrix, sorting scope and clip down to the
 * children and adds an item per drawable. ComponentRoles spares it repeated casts by remembering
 * what each component type is. Items are gathered in tree order and then sorted by key, with ties
 * left in tree order.
 */
#include "platform/render/scene_walk.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"
#include "platform/render/hidden_in_pictures.h"
#include "platform/render/screen_overlay.h"

namespace tw {

namespace {

// Compares with exact zero: an angle of 360 counts as rotated and merely takes the slower path to
// the same placement.
bool Unrotated(const Transform& t) {
    return t.localEulerAngles.x == 0 && t.localEulerAngles.y == 0 && t.localEulerAngles.z == 0;
}

}  // namespace

Mat4 LocalMatrixIn(const SceneObject& object, const Rect* parentRect) {
    const Transform& t = object.transform;
    const Vec3 position = LocalPositionIn(object, parentRect);
    const Vec3& e = t.localEulerAngles;
    if (e.x == 0 && e.y == 0 && e.z == 0) {
        // Most interface objects are not rotated: skip the trigonometry.
        Mat4 m;
        // Cells not written here keep their starting values, so this relies on a new Mat4 being
        // the identity.
        m.at(0, 0) = t.localScale.x;
        m.at(1, 1) = t.localScale.y;
        m.at(2, 2) = t.localScale.z;
        m.at(0, 3) = position.x;
        m.at(1, 3) = position.y;
        m.at(2, 3) = position.z;
        return m;
    }
    return Mat4::TRS(position, e, t.localScale);
}

// Gives the same matrix as multiplying parent by LocalMatrixIn, with a shortcut for unrotated
// objects. Under a parent scaled by 2 and moved to x = 10, an object at x = 3 with scale 0.5 gets
// an x scale of 1 and lands at 2 * 3 + 10 = 16.
Mat4 WorldMatrixIn(const Mat4& parent, const SceneObject& object, const Rect* parentRect) {
    const Transform& t = object.transform;
    if (!Unrotated(t)) return MultiplyAffine(parent, LocalMatrixIn(object, parentRect));
    // parent × (translate · scale): scaled columns, and the position taken through the parent.
    // Built as one array so the compiler keeps it in registers (element-wise stores into a
    // matrix that is copied at once stall the copy).
    const Vec3 p = LocalPositionIn(object, parentRect);
    const Vec3& s = t.localScale;
    const auto& m = parent.m;  // column-major: m[col * 4 + row]
    Mat4 r;
    r.m = {m[0] * s.x,
           m[1] * s.x,
           m[2] * s.x,
           0,
           m[4] * s.y,
           m[5] * s.y,
           m[6] * s.y,
           0,
           m[8] * s.z,
           m[9] * s.z,
           m[10] * s.z,
           0,
           m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
           m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
           m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14],
           1};
    return r;
}

// Works out only the top three rows; the bottom row is taken to be 0, 0, 0, 1 in both inputs and
// comes from the new Mat4. A projective matrix would give a wrong result.
Mat4 MultiplyAffine(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col)
            r.at(row, col) = a.at(row, 0) * b.at(0, col) + a.at(row, 1) * b.at(1, col) + a.at(row, 2) * b.at(2, col);
        // The 1 in b's bottom right corner brings in a's translation, for the last column only.
        r.at(row, 3) += a.at(row, 3);
    }
    return r;
}

// Finds the roles of a component's dynamic type, casting only the first time that type is met.
// Runs of one type are answered from lastType_ without a map look-up. Visit keeps pointers to the
// results across further calls, so the map must not move its values when it grows.
const ComponentRoles::Roles& ComponentRoles::Of(const Component& component) {
    const std::type_info* type = &typeid(component);
    if (type == lastType_) return *lastRoles_;
    lastType_ = type;
    auto it = known_.find(type);
    if (it != known_.end()) return *(lastRoles_ = &it->second);
    Component& c = const_cast<Component&>(component);
    // The distance from the component to a base is the same in every object of one dynamic type,
    // so later calls can add it to a pointer instead of casting. A failed cast gives kNone.
    auto offset = [&](const void* base) {
        return base ? static_cast<const char*>(base) - reinterpret_cast<const char*>(&c) : kNone;
    };
    Roles roles;
    roles.drawable = offset(dynamic_cast<Drawable*>(&c));
    roles.sortingScope = offset(dynamic_cast<SortingScope*>(&c));
    roles.clipScope = offset(dynamic_cast<ClipScope*>(&c));
    // Both answers are taken from the first instance seen and then used for the whole type, so
    // they must not vary between instances.
    if (auto* d = dynamic_cast<Drawable*>(&c)) {
        // Whether a kind of drawable sorts itself is a property of the kind.
        roles.ownSortKey = d->OwnSortKey().has_value();
        roles.needsScope = d->NeedsSortingScope();
    }
    return *(lastRoles_ = &known_.emplace(type, roles).first->second);
}

namespace {

const std::optional<SortKey> kNoScope;
const std::optional<PixelRect> kNoClip;

class Walker {
public:
    Walker(const Projection& projection, ComponentRoles& roles, std::vector<WalkItem>& out, bool offscreen)
        : projection_(projection), roles_(roles), out_(out), offscreen_(offscreen) {}

    // The scope and clip come by reference and are copied only where an object changes them.
    void Visit(const SceneObject& object, const Mat4& parentWorld, const Rect* parentRect,
               const std::optional<SortKey>& parentScope, const std::optional<PixelRect>& parentClip) {
        // Returning here drops the whole subtree, not just this object.
        if (!object.activeSelf() || object.destroyRequested()) return;
        if (offscreen_ && object.GetComponent<HiddenInPictures>()) return;
        // The walk waits on memory more than it computes: the components are fetched side
        // by side rather than one after another.
        for (const auto& c : object.components()) __builtin_prefetch(c.get());
        const Rect rect = LocalRectIn(object, parentRect);
        const Mat4 world = WorldMatrixIn(parentWorld, object, parentRect);
        // These live as long as this call, because the references handed to the children below may
        // point at them.
        std::optional<SortKey> ownScope;
        std::optional<PixelRect> ownClip;
        const std::optional<SortKey>* scopeRef = &parentScope;
        const std::optional<PixelRect>* clipRef = &parentClip;
        // One look at each component: scopes first (a canvas orders its own graphics too).
        Drawable* drawables[8];
        Component* owners[8];
        const ComponentRoles::Roles* kinds[8];
        int count = 0;
        for (const auto& c : object.components()) {
            if (!c->enabled() || c->destroyRequested()) continue;
            const auto& roles = roles_.Of(*c);
            // An inherited scope stays in force unless this one overrides it. Items are added only
            // after the loop, so a scope also governs drawables listed before it on the same
            // object.
            if (auto* s = ComponentRoles::AsSortingScope(*c, roles); s && (!*scopeRef || s->OverridesSorting())) {
                ownScope = s->ScopeSortKey();
                scopeRef = &ownScope;
            }
            if (auto* m = ComponentRoles::AsClipScope(*c, roles); m && m->ClipsChildren() && object.rect()) {
                // Nested clips can only shrink. The new clip applies to this object's own
                // drawables as well as to its children.
                ownClip = *clipRef ? (*clipRef)->Intersect(Bounds(world, rect)) : Bounds(world, rect);
                clipRef = &ownClip;
            }
            // The count check keeps writes inside the arrays; drawables past the eighth get no
            // item.
            if (Drawable* d = ComponentRoles::AsDrawable(*c, roles); d && count < 8) {
                drawables[count] = d;
                kinds[count] = &roles;
                owners[count++] = c.get();
            }
        }
        const std::optional<SortKey>& scope = *scopeRef;
        const std::optional<PixelRect>& clip = *clipRef;
        const bool clippedAway = count > 0 && clip && object.rect() && !Touches(Bounds(world, rect), *clip);
        for (int i = 0; i < count; ++i) {
            // Drawables that may paint outside their rectangle keep their item. Children are
            // visited even when this object is clipped away, as they can lie elsewhere.
            if (clippedAway && drawables[i]->DrawsWithinRect()) continue;
            // The drawable's own key wins, then the scope's, then a default one. A drawable that
            // needs a scope and has neither is left out.
            std::optional<SortKey> key;
            if (kinds[i]->ownSortKey) key = drawables[i]->OwnSortKey();
            if (!key) {
                if (!scope && kinds[i]->needsScope) continue;
                key = scope.value_or(SortKey{});
            }
            out_.push_back({owners[i], drawables[i], world, rect, *key, sequence_++, clip});
        }
        // Children of an object without a rectangle get null, not the rectangle of a more distant
        // ancestor.
        const Rect* childParent = object.rect() ? &rect : nullptr;
        constexpr int kAhead = 4;
        object.PrefetchChildren(0, kAhead);
        for (int i = 0, n = object.childCount(); i < n; ++i) {
            object.PrefetchChildren(i + kAhead);
            Visit(*object.child(i), world, childParent, scope, clip);
        }
    }

private:
    // Overlapping, or within a pixel of it (rounding may still reach it).
    static bool Touches(const PixelRect& a, const PixelRect& b) {
        return a.left <= b.right + 1 && b.left <= a.right + 1 && a.bottom <= b.top + 1 && b.bottom <= a.top + 1;
    }
    PixelRect Bounds(const Mat4& world, const Rect& r) const {
        // Starts inside out so that the first corner sets all four sides. A rotated rectangle
        // yields the upright box around it, so clipping to it is looser than the shape itself.
        PixelRect b{1e30f, 1e30f, -1e30f, -1e30f};
        for (Vec3 corner : {Vec3{r.x, r.y, 0}, Vec3{r.x + r.width, r.y, 0}, Vec3{r.x, r.y + r.height, 0},
                            Vec3{r.x + r.width, r.y + r.height, 0}}) {
            const Vec2 p = projection_.ToPixels(world.TransformPoint(corner));
            b = {std::min(b.left, p.x), std::min(b.bottom, p.y), std::max(b.right, p.x), std::max(b.top, p.y)};
        }
        return b;
    }

    const Projection& projection_;
    ComponentRoles& roles_;
    std::vector<WalkItem>& out_;
    bool offscreen_;
    int sequence_ = 0;
};

}  // namespace

std::vector<WalkItem> WalkScene(Application& app, const Projection& projection, bool offscreen) {
    ComponentRoles& roles = app.State<ComponentRoles>();
    std::vector<WalkItem> items;
    // The previous walk's count is a good guess at this one's, which saves regrowing the vector.
    items.reserve(roles.lastItemCount_);
    Walker walker(projection, roles, items, offscreen);
    for (SceneObject* root : app.Roots()) {
        if (offscreen && root->GetComponent<ScreenOverlay>()) continue;
        walker.Visit(*root, Mat4::Identity(), nullptr, kNoScope, kNoClip);
    }
    roles.lastItemCount_ = items.size();
    // Layer decides first, order only within a layer: layer 0, order 9 comes before layer 1, order
    // 0.
    auto before = [](SortKey a, SortKey b) { return a.layer != b.layer ? a.layer < b.layer : a.order < b.order; };
    auto itemBefore = [&](const WalkItem& a, const WalkItem& b) { return before(a.key, b.key); };
    if (std::is_sorted(items.begin(), items.end(), itemBefore)) return items;
    // Sort small indices rather than the items themselves, then move each item once.
    std::vector<int> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Must be stable so that items with equal keys keep tree order, later ones drawing on top.
    // Orders 5, 1, 5 in one layer give the indices 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return before(items[a].key, items[b].key); });
    std::vector<WalkItem> sorted;
    sorted.reserve(items.size());
    // Moving waits until the sort is over, since the comparison reads keys from items. Each index
    // occurs once, so no moved item is read again.
    for (int i : order) sorted.push_back(std::move(items[i]));
    return sorted;
}

}  // namespace tw
