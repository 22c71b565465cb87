#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_mask.h"

namespace tw {

namespace {

// How far `content` may move along one axis so that it covers the view (or, when smaller,
// stays at the view's top/left edge).
float ClampOffset(float viewMin, float viewSize, float contentMin, float contentSize, bool topAligned) {
    if (contentSize <= viewSize) {
        // A short list stays against the top (vertical) or the left (horizontal).
        return topAligned ? (viewMin + viewSize) - (contentMin + contentSize) : viewMin - contentMin;
    }
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMin + contentSize < viewMin + viewSize) return (viewMin + viewSize) - (contentMin + contentSize);
    return 0;
}

float Normalized(float viewMin, float viewSize, float contentMin, float contentSize) {
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

}  // namespace

void ScrollRect::Fields(FieldVisitor& f) {
    // Measured from the layout, so only when shown.
    f.Computed("verticalNormalizedPosition", [&] { return verticalNormalizedPosition(); });
    f.Computed("horizontalNormalizedPosition", [&] { return horizontalNormalizedPosition(); });
    TW_FIELDS(f, content, horizontal, vertical, viewport, onValueChanged);
    TW_FIELDS(f, scrollSensitivity, inertia, decelerationRate);
    f.Hidden(dragging_, velocity_, draggedThisFrame_, stillFor_, lastNotified_);
}

SceneObject* ScrollRect::View() const { return viewport ? viewport.get() : &object(); }

// The content's placement in the view, as the product of the local matrices between them:
// inverting the view's world matrix would fail inside a window whose depth scale is 0 (a
// window growing open flattens itself that way).
Mat4 ScrollRect::MatrixIntoAncestor(const SceneObject& object, const SceneObject& ancestor) {
    Mat4 matrix = Mat4::Identity();
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (o == &ancestor) return matrix;
        matrix = o->LocalMatrix() * matrix;
    }
    return ancestor.WorldMatrix().Inverse() * object.WorldMatrix();  // not inside the view
}

ScrollRect::Bounds ScrollRect::CurrentBounds() const {
    Bounds b;
    SceneObject* view = View();
    SceneObject* c = content.get();
    if (!view || !c || !view->rect() || !c->rect()) return b;
    b.view = view->LocalRect();
    const Rect local = c->LocalRect();
    const Mat4 toView = MatrixIntoAncestor(*c, *view);
    const Vec3 lo = toView.TransformPoint({local.x, local.y, 0});
    const Vec3 hi = toView.TransformPoint({local.x + local.width, local.y + local.height, 0});
    b.content = {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
    b.valid = true;
    return b;
}

float ScrollRect::verticalNormalizedPosition() const {
    const Bounds b = CurrentBounds();
    if (!b.valid) return 0;
    return Normalized(b.view.y, b.view.height, b.content.y, b.content.height);
}

float ScrollRect::horizontalNormalizedPosition() const {
    const Bounds b = CurrentBounds();
    if (!b.valid) return 0;
    return Normalized(b.view.x, b.view.width, b.content.x, b.content.width);
}

void ScrollRect::MoveContent(Vec2 delta) {
    SceneObject* c = content.get();
    if (!c || !c->rect() || !View()) return;
    delta = {horizontal ? delta.x : 0, vertical ? delta.y : 0};
    if (dragging_) draggedThisFrame_ = draggedThisFrame_ + delta;
    ShiftContent(delta);
    Clamp();
}

void ScrollRect::Clamp() {
    const Bounds b = CurrentBounds();
    if (!b.valid) return;
    const Vec2 fix{horizontal ? ClampOffset(b.view.x, b.view.width, b.content.x, b.content.width, false) : 0,
                   vertical ? ClampOffset(b.view.y, b.view.height, b.content.y, b.content.height, true) : 0};
    if (fix.x == 0 && fix.y == 0) return;
    ShiftContent(fix);
}

void ScrollRect::ShiftContent(Vec2 viewDelta) {
    SceneObject* c = content.get();
    SceneObject* view = View();
    // The delta is in the viewport's units; the content moves in its parent's.
    const Mat4 viewToParent = c->parent() ? MatrixIntoAncestor(*c->parent(), *view).Inverse() : view->WorldMatrix();
    const Vec3 d = viewToParent.TransformVector({viewDelta.x, viewDelta.y, 0});
    c->rect()->anchoredPosition.x += d.x;
    c->rect()->anchoredPosition.y += d.y;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    const Bounds b = CurrentBounds();
    if (!b.valid || b.content.height <= b.view.height) return;
    const float wantMin = b.view.y - std::clamp(position, 0.0f, 1.0f) * (b.content.height - b.view.height);
    velocity_ = {0, 0};  // a list put in place stays there
    MoveContent({0, wantMin - b.content.y});
    NotifyIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    const Bounds b = CurrentBounds();
    if (!b.valid || b.content.width <= b.view.width) return;
    const float wantMin = b.view.x - std::clamp(position, 0.0f, 1.0f) * (b.content.width - b.view.width);
    velocity_ = {0, 0};
    MoveContent({wantMin - b.content.x, 0});
    NotifyIfMoved();
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = draggedThisFrame_ = {0, 0};
    stillFor_ = 0;
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    if (!inertia || stillFor_ >= kRestBeforeLift) velocity_ = {0, 0};
}

void ScrollRect::OnDrag(PointerEventData& event) {
    SceneObject* view = View();
    if (!view) return;
    // The finger's movement in pixels, expressed along the view's own x and y axes as the
    // screen shows them. Only those two axes enter, so a window flattened in depth (or any
    // transform without an inverse) still scrolls by the finger's distance.
    const Projection projection = Camera::ScreenProjection(app());
    const Mat4 world = view->WorldMatrix();
    const Vec2 origin = projection.ToPixels(world.TransformPoint({0, 0, 0}));
    const Vec2 ax = projection.ToPixels(world.TransformPoint({1, 0, 0})) - origin;
    const Vec2 ay = projection.ToPixels(world.TransformPoint({0, 1, 0})) - origin;
    const float det = ax.x * ay.y - ay.x * ax.y;
    if (std::fabs(det) < 1e-12f) return;  // shrunk to nothing: nothing to drag
    const Vec2 d = event.delta;
    MoveContent({(d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det});
    NotifyIfMoved();
}

void ScrollRect::OnScroll(PointerEventData& event) {
    // Wheel away from the user shows what is above: the content moves down.
    MoveContent({0, -event.scrollDelta * scrollSensitivity});
    NotifyIfMoved();
}

void ScrollRect::LateUpdate() {
    const float seconds = static_cast<float>(app().clock().unscaledDeltaTime);
    if (dragging_) {
        // The finger's speed, smoothed over the last few frames, is what a release flings.
        if (seconds > 0) {
            const Vec2 now = draggedThisFrame_ * (1 / seconds);
            const float blend = std::min(seconds * 10, 1.0f);
            velocity_ = velocity_ + (now - velocity_) * blend;
        }
        stillFor_ = draggedThisFrame_ == Vec2{0, 0} ? stillFor_ + seconds : 0;
        draggedThisFrame_ = {0, 0};
    } else {
        if (velocity_ != Vec2{0, 0}) Glide(seconds);
        // Content that grew or shrank is brought back within the view.
        Clamp();
    }
    NotifyIfMoved();
    SceneObject& view = viewport ? *viewport : object();
    if (auto* mask = view.GetComponent<RectMask2D>()) mask->itemsStayWithin = true;
}

void ScrollRect::Glide(float seconds) {
    velocity_ = velocity_ * std::pow(decelerationRate, seconds);
    if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
    if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
    const Bounds before = CurrentBounds();
    MoveContent(velocity_ * seconds);
    // Stopped by an edge: that direction's speed is spent.
    const Bounds after = CurrentBounds();
    if (!before.valid || !after.valid) return;
    const Vec2 moved{after.content.x - before.content.x, after.content.y - before.content.y};
    const Vec2 wanted = velocity_ * seconds;
    if (std::fabs(moved.x) < std::fabs(wanted.x) * 0.5f) velocity_.x = 0;
    if (std::fabs(moved.y) < std::fabs(wanted.y) * 0.5f) velocity_.y = 0;
}

void ScrollRect::NotifyIfMoved() {
    const Vec2 now{horizontalNormalizedPosition(), verticalNormalizedPosition()};
    if (now == lastNotified_) return;
    const bool first = lastNotified_ == Vec2{-1, -1};
    lastNotified_ = now;
    if (!first) onValueChanged.Invoke(now.x, now.y);
}

}  // namespace tw
