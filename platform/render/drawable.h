#pragma once
// Components that draw implement Drawable; the scene walk hands each one its world matrix
// and rectangle, and it adds its quads. Components that group drawing (a canvas) implement
// SortingScope, and those that clip their subtree (a scroll view's mask) ClipScope.
#include <optional>

#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/render/draw_list.h"
#include "platform/render/projection.h"

namespace tw {

class FontLibrary;

// Drawing order: layer, then order within it, then the order the walk met them in.
struct SortKey {
    int layer = 0;
    int order = 0;
    friend bool operator==(SortKey, SortKey) = default;
};

struct DrawContext {
    const Mat4& world;  // the drawable's object to world
    Rect rect;          // the object's rectangle in its own space (empty without one)
    const Projection& projection;
    DrawList& list;
    FontLibrary& fonts;
    std::optional<PixelRect> clip;

    // The corners of a local rectangle in target pixels, in DrawQuad order.
    std::array<Vec2, 4> Corners(const Rect& local) const;
    void AddQuad(DrawQuad quad) const;
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(const DrawContext& context) = 0;
    // Sprite renderers and particles sort by their own key; UI graphics by their canvas's.
    virtual std::optional<SortKey> OwnSortKey() const { return std::nullopt; }
    // UI graphics are drawn only inside a canvas.
    virtual bool NeedsSortingScope() const { return false; }
    // Pointer events find the topmost raycast target under the pointer.
    virtual bool IsRaycastTarget() const { return false; }
    // Starts fetching what Draw reads through pointers, a few draws ahead, so that building
    // the list does not wait on memory one picture at a time. `step` 0 fetches what the
    // drawable points at; step 1, later, what that points at in turn.
    virtual void Prefetch(int step) const { (void)step; }
    // True when nothing is drawn outside the object's own rectangle, so a drawable wholly
    // outside its clip (a list's item scrolled out of view) need not draw at all.
    virtual bool DrawsWithinRect() const { return false; }
};

class SortingScope {
public:
    virtual ~SortingScope() = default;
    // A nested scope keeps its parent's key unless it overrides it.
    virtual bool OverridesSorting() const = 0;
    virtual SortKey ScopeSortKey() const = 0;
};

class ClipScope {
public:
    virtual ~ClipScope() = default;
    virtual bool ClipsChildren() const = 0;
    // A scroll view's: the items of its content lie within their own rectangles, so the walk
    // may pass over those far out of view without looking inside.
    virtual bool ItemsStayWithin() const { return false; }
};

}  // namespace tw
