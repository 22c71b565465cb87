#include "platform/render/scene_walk.h"

#include <algorithm>

#include "platform/core/application.h"

namespace tw {

Rect LocalRectIn(const SceneObject& object, const Rect* parentRect) {
    const RectTransform* r = object.rect();
    if (!r) return {};
    Vec2 size = r->sizeDelta;
    if (parentRect) {
        size.x += (r->anchorMax.x - r->anchorMin.x) * parentRect->width;
        size.y += (r->anchorMax.y - r->anchorMin.y) * parentRect->height;
    }
    return {-r->pivot.x * size.x, -r->pivot.y * size.y, size.x, size.y};
}

Mat4 LocalMatrixIn(const SceneObject& object, const Rect* parentRect) {
    const Transform& t = object.transform;
    Vec3 position = t.localPosition;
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
    const Vec3& e = t.localEulerAngles;
    if (e.x == 0 && e.y == 0 && e.z == 0) {
        // Most interface objects are not rotated: skip the trigonometry.
        Mat4 m;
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

Mat4 MultiplyAffine(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col)
            r.at(row, col) = a.at(row, 0) * b.at(0, col) + a.at(row, 1) * b.at(1, col) + a.at(row, 2) * b.at(2, col);
        r.at(row, 3) += a.at(row, 3);
    }
    return r;
}

namespace {

class Walker {
public:
    Walker(const Projection& projection, std::vector<WalkItem>& out) : projection_(projection), out_(out) {}

    void Visit(const SceneObject& object, const Mat4& parentWorld, const Rect* parentRect,
               std::optional<SortKey> scope, std::optional<PixelRect> clip) {
        if (!object.activeSelf() || object.destroyRequested()) return;
        const Rect rect = LocalRectIn(object, parentRect);
        const Mat4 world = MultiplyAffine(parentWorld, LocalMatrixIn(object, parentRect));
        const auto& components = object.components();
        for (const auto& c : components) {
            if (!c->enabled() || c->destroyRequested()) continue;
            if (auto* s = dynamic_cast<const SortingScope*>(c.get()); s && (!scope || s->OverridesSorting()))
                scope = s->ScopeSortKey();
            if (auto* m = dynamic_cast<const ClipScope*>(c.get()); m && m->ClipsChildren() && object.rect())
                clip = clip ? clip->Intersect(Bounds(world, rect)) : Bounds(world, rect);
        }
        for (const auto& c : components) {
            if (!c->enabled() || c->destroyRequested()) continue;
            auto* d = dynamic_cast<Drawable*>(c.get());
            if (!d) continue;
            std::optional<SortKey> key = d->OwnSortKey();
            if (!key) {
                if (!scope && d->NeedsSortingScope()) continue;
                key = scope.value_or(SortKey{});
            }
            out_.push_back({c.get(), d, world, rect, *key, sequence_++, clip});
        }
        const Rect* childParent = object.rect() ? &rect : nullptr;
        for (int i = 0, n = object.childCount(); i < n; ++i)
            Visit(*object.child(i), world, childParent, scope, clip);
    }

private:
    PixelRect Bounds(const Mat4& world, const Rect& r) const {
        PixelRect b{1e30f, 1e30f, -1e30f, -1e30f};
        for (Vec3 corner : {Vec3{r.x, r.y, 0}, Vec3{r.x + r.width, r.y, 0}, Vec3{r.x, r.y + r.height, 0},
                            Vec3{r.x + r.width, r.y + r.height, 0}}) {
            const Vec2 p = projection_.ToPixels(world.TransformPoint(corner));
            b = {std::min(b.left, p.x), std::min(b.bottom, p.y), std::max(b.right, p.x), std::max(b.top, p.y)};
        }
        return b;
    }

    const Projection& projection_;
    std::vector<WalkItem>& out_;
    int sequence_ = 0;
};

}  // namespace

std::vector<WalkItem> WalkScene(const Application& app, const Projection& projection) {
    std::vector<WalkItem> items;
    Walker walker(projection, items);
    for (SceneObject* root : app.Roots()) walker.Visit(*root, Mat4::Identity(), nullptr, std::nullopt, std::nullopt);
    std::stable_sort(items.begin(), items.end(), [](const WalkItem& a, const WalkItem& b) {
        if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
        return a.key.order < b.key.order;
    });
    return items;
}

}  // namespace tw
