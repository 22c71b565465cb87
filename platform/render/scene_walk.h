#pragma once
// One pass over the scene tree that finds everything drawn, with its world matrix, its
// rectangle and its drawing order, sorted back to front. The renderer draws the items; the
// pointer routing (hit_search.h) picks the topmost raycast target in the same order.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/render/drawable.h"
#include "platform/render/local_placement.h"

namespace tw {

class Application;
class Component;
class SceneObject;

struct WalkItem {
    Component* component = nullptr;
    Drawable* drawable = nullptr;
    Mat4 world;
    Rect rect;
    SortKey key;
    int sequence = 0;
    std::optional<PixelRect> clip;
};

// Sorted back to front: by sort key, then the order of the tree (sibling order). An
// off-screen walk leaves out the roots marked as screen overlays.
std::vector<WalkItem> WalkScene(Application& app, const Projection& projection, bool offscreen = false);

// What a component's type can do for the walk, found once per type: asking every component
// with dynamic_cast each frame costs more than the rest of the walk together.
class ComponentRoles {
public:
    struct Roles {
        std::ptrdiff_t drawable = kNone;
        std::ptrdiff_t sortingScope = kNone;
        std::ptrdiff_t clipScope = kNone;
        bool ownSortKey = false;  // the drawable sorts itself (sprites, particles)
        bool needsScope = false;  // the drawable shows only inside a canvas
    };
    const Roles& Of(const Component& component);

    static Drawable* AsDrawable(Component& c, const Roles& r) { return Cast<Drawable>(c, r.drawable); }
    static const SortingScope* AsSortingScope(const Component& c, const Roles& r) {
        return Cast<const SortingScope>(c, r.sortingScope);
    }
    static const ClipScope* AsClipScope(const Component& c, const Roles& r) {
        return Cast<const ClipScope>(c, r.clipScope);
    }

private:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    // The interfaces are plain (non-virtual) bases, so each sits at a fixed distance from
    // the Component part of an object of a given type.
    template <class T, class C>
    static T* Cast(C& c, std::ptrdiff_t offset) {
        if (offset == kNone) return nullptr;
        using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(&c) + offset);
    }
    std::unordered_map<const std::type_info*, Roles> known_;
    const std::type_info* lastType_ = nullptr;  // most neighbours are of the same type
    const Roles* lastRoles_ = nullptr;

    friend std::vector<WalkItem> WalkScene(Application&, const Projection&, bool);
    std::size_t lastItemCount_ = 0;
};

// The local matrix of `object` inside a parent whose rectangle is `parentRect` (null when the
// parent has none), the same rule as SceneObject::LocalMatrix.
Mat4 LocalMatrixIn(const SceneObject& object, const Rect* parentRect);
// parentWorld × the local matrix of `object`, without the full product when it is not rotated.
Mat4 WorldMatrixIn(const Mat4& parentWorld, const SceneObject& object, const Rect* parentRect);
// World matrices of affine transforms, without the general 4x4 product.
Mat4 MultiplyAffine(const Mat4& a, const Mat4& b);

}  // namespace tw
