#pragma once
// One pass over the scene tree that finds everything drawn, with its world matrix, its
// rectangle and its drawing order, sorted back to front. The renderer draws the items; the
// pointer routing looks through them from the front for the topmost raycast target.
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/render/drawable.h"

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

// Sorted back to front: by sort key, then the order of the tree (sibling order).
std::vector<WalkItem> WalkScene(const Application& app, const Projection& projection);

// The rectangle and local matrix of `object` inside a parent whose rectangle is `parentRect`
// (null when the parent has none). The same rule as SceneObject::LocalRect/LocalMatrix, but
// without walking up to the root for every object.
Rect LocalRectIn(const SceneObject& object, const Rect* parentRect);
Mat4 LocalMatrixIn(const SceneObject& object, const Rect* parentRect);
// World matrices of affine transforms, without the general 4x4 product.
Mat4 MultiplyAffine(const Mat4& a, const Mat4& b);

}  // namespace tw
