/*
 * Sizes and positions the children of layout groups, once per ApplyLayout call. Enabled groups
 * list themselves in the application's LiveLayoutGroups state; ApplyLayout sorts them deepest
 * first and runs LayOut on each. LayOut collects the children that take part, lets an enabled
 * ContentSizeFitter resize the object to the group's PreferredSize, and then calls Arrange, which
 * positions the children through Place. The list of children is one buffer reused by every group,
 * so a group must be finished before the next one starts.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"
#include "platform/render/local_placement.h"

namespace tw {

void LayoutElement::Fields(FieldVisitor& f) {
    TW_FIELDS(f, ignoreLayout, preferredWidth, preferredHeight);
}

void LayoutGroup::Fields(FieldVisitor& f) {
    TW_FIELDS(f, spacing, childControlWidth, childControlHeight);
    f.Hidden(padding);
}

void GridLayoutGroup::Fields(FieldVisitor& f) {
    LayoutGroup::Fields(f);
    TW_FIELDS(f, cellSize, cellSpacing, constraintCount);
}

void ContentSizeFitter::Fields(FieldVisitor& f) {
    f.Computed("horizontalFit", horizontalFit == FitMode::PreferredSize ? "PreferredSize" : "Unconstrained");
    f.Computed("verticalFit", verticalFit == FitMode::PreferredSize ? "PreferredSize" : "Unconstrained");
}

namespace {

// A child's layout element: the layout passes ask this of every child of every group twice
// a frame.
const LayoutElement* LayoutElementOf(const SceneObject& child) { return child.GetComponent<LayoutElement>(); }

// Fills `out` with the children that take part, in sibling order. Inactive children, those being
// destroyed and those without a rectangle are skipped, so later steps can use a child's rect()
// without checking it.
void CollectLaidOutChildren(const SceneObject& object, std::vector<LayoutGroup::Child>& out) {
    out.clear();
    // The children's sizes follow from the group's rectangle, found once for all of them.
    const Rect box = object.LocalRect();
    const Rect* parentRect = object.rect() ? &box : nullptr;
    constexpr int kAhead = 4;
    object.PrefetchChildren(0, kAhead);
    for (int i = 0, n = object.childCount(); i < n; ++i) {
        object.PrefetchChildren(i + kAhead);
        SceneObject* child = object.child(i);
        if (!child->activeSelf() || child->destroyRequested() || !child->rect()) continue;
        const Rect r = LocalRectIn(*child, parentRect);
        Vec2 size{r.width, r.height};
        if (const LayoutElement* e = LayoutElementOf(*child); e && e->enabled()) {
            if (e->ignoreLayout) continue;
            // Each axis is chosen on its own: a negative value keeps the child's current size,
            // while 0 is a real request for no size.
            if (e->preferredWidth >= 0) size.x = e->preferredWidth;
            if (e->preferredHeight >= 0) size.y = e->preferredHeight;
        }
        out.push_back({child, size});
    }
}

}  // namespace

std::vector<LayoutGroup::Child> LayoutGroup::LaidOutChildren(const SceneObject& object) {
    std::vector<Child> out;
    CollectLaidOutChildren(object, out);
    return out;
}

// Anchors the child to the parent's top-left corner and positions its pivot from there. `top`
// counts downwards while y points up, hence the minus sign. With a centred pivot, left 10, top 20
// and size 100x40, the position becomes (60, -40).
void LayoutGroup::Place(SceneObject& child, float left, float top, Vec2 size) {
    RectTransform& r = *child.rect();
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    r.anchoredPosition = {left + r.pivot.x * size.x, -(top + (1 - r.pivot.y) * size.y)};
}

// --- column ------------------------------------------------------------------------------

Vec2 VerticalLayoutGroup::PreferredSize(const SceneObject&, const std::vector<Child>& children) const {
    Vec2 size{0, 0};
    for (const Child& c : children) {
        const Vec2 s = c.size;
        size.x = std::max(size.x, s.x);
        size.y += s.y;
    }
    // Spacing lies only between children: three children 40 high with spacing 10 need 140 before
    // padding. The check keeps an empty group from subtracting a gap.
    if (children.size() > 1) size.y += spacing * static_cast<float>(children.size() - 1);
    return {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom};
}

void VerticalLayoutGroup::Arrange(SceneObject& object, const std::vector<Child>& children) const {
    const Rect box = object.LocalRect();
    float top = padding.top;
    for (const Child& c : children) {
        Vec2 s = c.size;
        // The stretched width is taken from the group's box, which a fitter has already resized by
        // now. The height stays the child's own, as a column does not read childControlHeight.
        if (childControlWidth) s.x = box.width - padding.left - padding.right;
        Place(*c.object, padding.left, top, s);
        top += s.y + spacing;
    }
}

// --- row ---------------------------------------------------------------------------------

Vec2 HorizontalLayoutGroup::PreferredSize(const SceneObject&, const std::vector<Child>& children) const {
    Vec2 size{0, 0};
    for (const Child& c : children) {
        const Vec2 s = c.size;
        size.x += s.x;
        size.y = std::max(size.y, s.y);
    }
    if (children.size() > 1) size.x += spacing * static_cast<float>(children.size() - 1);
    return {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom};
}

void HorizontalLayoutGroup::Arrange(SceneObject& object, const std::vector<Child>& children) const {
    const Rect box = object.LocalRect();
    float left = padding.left;
    for (const Child& c : children) {
        Vec2 s = c.size;
        if (childControlHeight) s.y = box.height - padding.top - padding.bottom;
        Place(*c.object, left, padding.top, s);
        left += s.x + spacing;
    }
}

// --- grid --------------------------------------------------------------------------------

int GridLayoutGroup::Columns(const SceneObject& object) const {
    if (constraintCount > 0) return constraintCount;
    const float width = object.LocalRect().width - padding.left - padding.right;
    // The last column has no gap after it, so one gap is added to the width before dividing: 320
    // across with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. At least one column is
    // returned, since the callers divide by the result.
    return std::max(1, static_cast<int>(std::floor((width + cellSpacing.x) / (cellSize.x + cellSpacing.x))));
}

Vec2 GridLayoutGroup::PreferredSize(const SceneObject& object, const std::vector<Child>& children) const {
    const int count = static_cast<int>(children.size());
    const int columns = Columns(object);
    // Rounds up: 7 children in 3 columns need 3 rows. With no children there are 0 rows, and only
    // the padding remains.
    const int rows = (count + columns - 1) / columns;
    const int shownColumns = std::min(count, columns);
    return {padding.left + padding.right + shownColumns * cellSize.x + std::max(0, shownColumns - 1) * cellSpacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y};
}

void GridLayoutGroup::Arrange(SceneObject& object, const std::vector<Child>& children) const {
    const int columns = Columns(object);
    int index = 0;
    for (const Child& c : children) {
        // Cells fill row by row: with 3 columns, index 4 lands in column 1 of row 1. Each child
        // gets cellSize, whatever size it asked for.
        const int col = index % columns, row = index / columns;
        Place(*c.object, padding.left + col * (cellSize.x + cellSpacing.x),
              padding.top + row * (cellSize.y + cellSpacing.y), cellSize);
        ++index;
    }
}

// --- the pass ----------------------------------------------------------------------------

namespace {

// The enabled groups on active objects, in the order they were enabled, and the pass's
// working lists, kept so that a pass allocates nothing.
struct LiveLayoutGroups {
    std::vector<LayoutGroup*> groups;
    std::vector<std::pair<int, LayoutGroup*>> order;
    std::vector<LayoutGroup::Child> children;
};

int Depth(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* o = object.parent(); o; o = o->parent()) ++depth;
    return depth;
}

void LayOut(SceneObject& object, const LayoutGroup& group, std::vector<LayoutGroup::Child>& children) {
    CollectLaidOutChildren(object, children);
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
        const Vec2 preferred = group.PreferredSize(object, children);
        RectTransform& r = *object.rect();
        // The fitted size is the rectangle's size whatever the anchors stretch.
        const Rect now = object.LocalRect();
        // Adding the difference works for stretched anchors too: if the anchors span 300 and
        // sizeDelta is -20, the width is 280, and a preferred 350 makes sizeDelta 50 and the width
        // 350.
        if (fitter->horizontalFit == ContentSizeFitter::FitMode::PreferredSize)
            r.sizeDelta.x += preferred.x - now.width;
        if (fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize) r.sizeDelta.y += preferred.y - now.height;
        // Children stretched across the object change size with it.
        const Rect fitted = object.LocalRect();
        if (fitted.width != now.width || fitted.height != now.height) CollectLaidOutChildren(object, children);
    }
    group.Arrange(object, children);
}

}  // namespace

void LayoutGroup::OnEnable() { app().State<LiveLayoutGroups>().groups.push_back(this); }

void LayoutGroup::OnDisable() { std::erase(app().State<LiveLayoutGroups>().groups, this); }

void ApplyLayout(Application& app) {
    LiveLayoutGroups* live = app.FindState<LiveLayoutGroups>();
    if (!live || live->groups.empty()) return;
    // Deepest first: a fitted container is sized before the group above it places it.
    std::vector<std::pair<int, LayoutGroup*>>& order = live->order;
    order.clear();
    for (LayoutGroup* group : live->groups) {
        const SceneObject& object = group->object();
        if (object.destroyRequested() || !object.rect()) continue;
        // The depth is negated so that an ascending sort puts the deepest first: depth 3 becomes
        // -3 and comes before depth 1 as -1.
        order.emplace_back(-Depth(object), group);
    }
    // A stable sort keeps groups of equal depth in the order they were enabled, so the result is
    // the same from frame to frame.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, group] : order) LayOut(group->object(), *group, live->children);
}

}  // namespace tw
