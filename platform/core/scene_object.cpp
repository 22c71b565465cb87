/*
 * Keeps the scene tree and works out where its nodes sit. The list chosen by SiblingList owns the
 * object, so moving, reordering and indexing all go through it, and parent_ has to agree with it.
 * Placement is computed on demand: a rectangle is derived from the parent's rectangle, and a world
 * matrix is multiplied up the parent chain. Activity changes, moves to another parent and new
 * components are reported to the Application.
 */
#include "platform/core/scene_object.h"

#include <algorithm>
#include <charconv>

#include "platform/core/application.h"
#include "platform/core/component_types.h"

namespace tw {

SceneObject::SceneObject(Application& app, std::string name) : app_(&app), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    // Setting the same value again must not reach ActiveChanged.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    app_->ActiveChanged(*this);
}

// isTemplate_ decides only for an object without a parent; under a parent the owner is that
// parent's child list.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
    return parent_ ? parent_->children_ : (isTemplate_ ? app_->templates_ : app_->roots_);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsDescendantOf(*this)) return;  // would make a cycle
    // Taken before the move, since WorldMatrix walks parent_, which changes below. The old sibling
    // list is looked up early for the same reason.
    const Mat4 world = WorldMatrix();
    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    // An object that its list does not hold yet, such as a freshly cloned detached root, is left
    // as it is.
    if (it == from.end()) return;
    // Ownership leaves the list before the erase; erasing a slot that still held the pointer would
    // destroy this object in the middle of its own method.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    // With no new parent the flag stays as it was, and it picks between templates_ and roots_ in
    // the SiblingList call below.
    if (newParent) isTemplate_ = newParent->isTemplate_;
    SiblingList().push_back(std::move(self));
    if (worldPositionStays) {
        const Mat4 parentWorld = parent_ ? parent_->WorldMatrix() : Mat4::Identity();
        const Mat4 local = parentWorld.Inverse() * world;
        SetWorldPosition(world.TransformPoint({0, 0, 0}));
        // Keep the apparent size: the column lengths of the new local matrix.
        auto len = [&](int c) {
            return std::sqrt(local.at(0, c) * local.at(0, c) + local.at(1, c) * local.at(1, c) +
                             local.at(2, c) * local.at(2, c));
        };
        const float sx = len(0), sy = len(1), sz = len(2);
        // Column lengths carry no sign, so the signs come from the previous local scale: a
        // measured length of 3 with an old x scale of -2 gives -3.
        transform.localScale = {std::copysign(sx, transform.localScale.x), std::copysign(sy, transform.localScale.y),
                                std::copysign(sz, transform.localScale.z)};
        // The first column shows where the local X axis points, so (0, 2) gives 90 degrees. A
        // column of zero length has no direction, and the old angle is kept.
        if (sx > 0) transform.localEulerAngles.z = std::atan2(local.at(1, 0), local.at(0, 0)) * 57.29577951f;
    }
    app_->ActiveChanged(*this);
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

int SceneObject::siblingIndex() const {
    auto& list = const_cast<SceneObject*>(this)->SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    const int from = siblingIndex();
    if (from < 0) return;
    // The object was found, so the list has at least one entry and the clamp range is valid.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == from) return;
    auto self = std::move(list[static_cast<std::size_t>(from)]);
    // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C and then
    // appends A.
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }

// An object is not its own descendant, which is why SetParent tests for itself separately.
bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

namespace {

// Splits "name[k]" into the name and k (0 when absent).
std::pair<std::string_view, int> SplitIndexed(std::string_view part) {
    // The shortest indexed form is four characters, like "a[0]"; a bare "[0]" is taken as a plain
    // name. So is a part whose brackets hold anything but a non-negative number.
    if (part.size() > 3 && part.back() == ']') {
        const auto open = part.rfind('[');
        if (open != std::string_view::npos) {
            int k = 0;
            const auto digits = part.substr(open + 1, part.size() - open - 2);
            auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
            if (ec == std::errc() && ptr == digits.data() + digits.size() && k >= 0) return {part.substr(0, open), k};
        }
    }
    return {part, 0};
}

}  // namespace

// Resolves one segment and hands the rest to the match: "Row[1]/Icon" takes the second live "Row"
// and looks for "Icon" among its children. There is no backtracking to another "Row" if that
// fails. An empty path finds nothing, so neither does one with a trailing slash.
SceneObject* FindAmong(const std::vector<std::unique_ptr<SceneObject>>& list, std::string_view path) {
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    auto [name, k] = SplitIndexed(head);
    SceneObject* match = nullptr;
    int seen = 0;
    for (auto& o : list) {
        if (o->destroyRequested()) continue;
        // seen advances only on a name match, so k counts same-named siblings from 0 and not list
        // positions.
        if (o->name() == name && seen++ == k) {
            match = o.get();
            break;
        }
        // A name that really ends in "[k]" is found literally too.
        if (name != head && o->name() == head) {
            match = o.get();
            break;
        }
    }
    if (!match || slash == std::string_view::npos) return match;
    return match->Find(path.substr(slash + 1));
}

SceneObject* SceneObject::Find(std::string_view path) const { return FindAmong(children_, path); }

std::string SceneObject::Path() const {
    std::string segment = name_;
    auto& list = const_cast<SceneObject*>(this)->SiblingList();
    int same = 0, before = 0;
    for (auto& o : list) {
        // Skips the same objects as FindAmong, so the index written here counts the way the lookup
        // does.
        if (o->name_ != name_ || o->destroyRequested_) continue;
        if (o.get() == this) before = same;
        ++same;
    }
    // A unique name gets no suffix; the second of three siblings named "Row" becomes "Row[1]".
    if (same > 1) segment.append("[").append(std::to_string(before)).append("]");
    return parent_ ? parent_->Path() + "/" + segment : segment;
}

RectTransform& SceneObject::AddRect() {
    if (!rect_) rect_.emplace();
    return *rect_;
}

// Stretch between the anchors is added to sizeDelta: with a parent 200 wide, anchors 0 and 1 and a
// sizeDelta of -20, the width is 180, and a pivot of 0.5 puts the left edge at -90. Without a
// parent rectangle the size is sizeDelta alone.
Rect SceneObject::LocalRect() const {
    if (!rect_) return {};
    Vec2 size = rect_->sizeDelta;
    if (parent_ && parent_->rect_) {
        const Rect p = parent_->LocalRect();
        size.x += (rect_->anchorMax.x - rect_->anchorMin.x) * p.width;
        size.y += (rect_->anchorMax.y - rect_->anchorMin.y) * p.height;
    }
    return {-rect_->pivot.x * size.x, -rect_->pivot.y * size.y, size.x, size.y};
}

Mat4 SceneObject::LocalMatrix() const {
    Vec3 position = transform.localPosition;
    if (rect_) {
        // The pivot sits at the anchor reference point plus the anchored position.
        Vec2 anchorPoint{0, 0};
        // For a parent 200 wide with its pivot at 0.5, p.x is -100. Anchors 0 and 1 then span -100
        // to 100, and a pivot of 0.5 lands on 0.
        if (parent_ && parent_->rect_) {
            const Rect p = parent_->LocalRect();
            const Vec2 lo{p.x + rect_->anchorMin.x * p.width, p.y + rect_->anchorMin.y * p.height};
            const Vec2 hi{p.x + rect_->anchorMax.x * p.width, p.y + rect_->anchorMax.y * p.height};
            anchorPoint = {lo.x + (hi.x - lo.x) * rect_->pivot.x, lo.y + (hi.y - lo.y) * rect_->pivot.y};
        }
        // With a rectangle, x and y of localPosition are ignored and only its z counts.
        position.x = anchorPoint.x + rect_->anchoredPosition.x;
        position.y = anchorPoint.y + rect_->anchoredPosition.y;
    }
    return Mat4::TRS(position, transform.localEulerAngles, transform.localScale);
}

Mat4 SceneObject::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 SceneObject::WorldPosition() const { return WorldMatrix().TransformPoint({0, 0, 0}); }

void SceneObject::SetWorldPosition(Vec3 world) {
    const Vec3 local = parent_ ? parent_->InverseTransformPoint(world) : world;
    if (rect_) {
        // Move the anchored position by however far the pivot is from where it should be.
        const Vec3 now = LocalMatrix().TransformPoint({0, 0, 0});
        // Both points are in the parent's space, so their difference can be added directly,
        // whatever the anchors are.
        rect_->anchoredPosition.x += local.x - now.x;
        rect_->anchoredPosition.y += local.y - now.y;
        transform.localPosition.z = local.z;
    } else {
        transform.localPosition = local;
    }
}

Component* SceneObject::GetComponentByType(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroyRequested() && c->TypeName() == typeName) return c.get();
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // Taken before the move below, which leaves the pointer null.
    Component& ref = *component;
    components_.push_back(std::move(component));
    ref.RegisterOperationsOnce(app_->operations());
    app_->State<ComponentTypes>().Add(ref.Type());
    // Comes last, when the component already has its owner, its place in the list and its
    // registered operations and type.
    app_->ComponentAttached(ref);
}

}  // namespace tw
