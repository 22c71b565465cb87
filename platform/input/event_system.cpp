/*
 * Keeps one state per pointer id and turns raw input events into calls on handler interfaces.
 * Process is the entry: a press fixes which objects take the press, the drag and the collider
 * messages, and later moves go to the drag object wherever the pointer is. RaycastAt searches at
 * press, release and scroll, not on moves. Keys and text skip the pointers and go to the selected
 * object. AfterEvents must follow the frame's events, as it reads which presses are still held.
 */
#include "platform/input/event_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"
#include "platform/input/event_dispatch.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/hit_search.h"
#include "platform/render/sprite_renderer.h"

namespace tw {

namespace {

// Ranks the colliders under the point by the sort key of the sprite on the same object, layer
// before order, so layer 1 order 0 beats layer 0 order 5. A collider without a sprite ranks as
// layer 0, order 0.
std::optional<PointerHit> RaycastColliders(Application& app, const Projection& projection, Vec2 screen) {
    const Vec3 world = projection.ToWorld(screen, 0);
    Collider2D* best = nullptr;
    SortKey bestKey{-1 << 30, -1 << 30};
    for (Collider2D* c : Physics2D::OverlapPointAll(app, {world.x, world.y})) {
        SortKey key{0, 0};
        if (auto* sprite = c->object().GetComponent<SpriteRenderer>()) key = *sprite->OwnSortKey();
        // Later colliders in the tree win ties, as later siblings are drawn on top.
        if (!best || key.layer > bestKey.layer || (key.layer == bestKey.layer && key.order >= bestKey.order)) {
            best = c;
            bestKey = key;
        }
    }
    if (!best) return std::nullopt;
    return PointerHit{&best->object(), best, true, {world.x, world.y, best->object().WorldPosition().z}};
}

}  // namespace

// selected_ changes before either handler runs, so an OnDeselect that asks for the selection
// already sees the new object. Selecting the current object again sends nothing. Either side may
// be null, since ExecuteEvent ignores a null target.
void EventSystem::SetSelectedGameObject(SceneObject* object) {
    SceneObject* previous = selected_.get();
    if (previous == object) return;
    selected_ = object;
    ExecuteEvent<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteEvent<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

std::optional<PointerHit> EventSystem::RaycastAt(Application& app, Vec2 screen) {
    const Projection projection = Camera::ScreenProjection(app);
    if (auto hit = TopmostTargetAt(app, projection, screen)) {
        const Vec3 centre = hit->world.TransformPoint({0, 0, 0});
        // The view-space z of the graphic's own origin is passed along, so the world position is
        // worked out at the depth of the element hit.
        const Vec3 world = projection.ToWorld(screen, projection.view.TransformPoint(centre).z);
        return PointerHit{&hit->component->object(), hit->component, false, world};
    }
    return RaycastColliders(app, projection, screen);
}

bool EventSystem::IsPointerDown(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pressed;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::Process(Application& app, const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerDown: {
            PointerState& state = pointers_[event.pointerId];
            state.data.pointerId = event.pointerId;
            // The old press ends at its last known position, so its objects get their up and
            // end-drag calls before Press wipes the record.
            if (state.pressed) Release(app, state, state.data.position);  // a lost release
            Press(app, state, event.position);
            break;
        }
        case InputEvent::Type::PointerMove: {
            auto it = pointers_.find(event.pointerId);
            if (it != pointers_.end() && it->second.pressed) Move(it->second, event.position);
            break;
        }
        case InputEvent::Type::PointerUp: {
            auto it = pointers_.find(event.pointerId);
            if (it != pointers_.end() && it->second.pressed) Release(app, it->second, event.position);
            break;
        }
        case InputEvent::Type::Scroll: {
            auto hit = RaycastAt(app, event.position);
            if (!hit) break;
            PointerEventData data;
            data.position = event.position;
            data.scrollDelta = event.scroll;
            data.pointerEnter = hit->object;
            ExecuteEventHierarchy<IScrollHandler>(hit->object, [&](IScrollHandler& h) { h.OnScroll(data); });
            break;
        }
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::Text:
        case InputEvent::Type::Composition:
            Text(event);
            break;
        case InputEvent::Type::KeyUp:
            break;
    }
}

// Resets the record except for the pointer id, then settles selection, press, drag and collider in
// that order. A press inside the selected object keeps the selection; one on another selectable
// object clears it, and nothing here selects the new one.
void EventSystem::Press(Application& app, PointerState& state, Vec2 position) {
    PointerEventData& d = state.data;
    const int id = d.pointerId;
    d = PointerEventData{};
    d.pointerId = id;
    d.position = position;
    d.pressPosition = position;
    d.eligibleForClick = true;
    state.pressed = true;
    state.colliderPress = nullptr;

    const auto hit = RaycastAt(app, position);
    SceneObject* target = hit ? hit->object : nullptr;
    if (hit) d.worldPosition = hit->worldPosition;
    d.pointerEnter = target;

    // Pressing anything that cannot be selected clears the selection.
    if (EventHandlerObject<ISelectHandler>(target) != selected_.get()) SetSelectedGameObject(nullptr);

    SceneObject* pressed =
        ExecuteEventHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Lets an object that handles clicks but not presses take the press; otherwise Release would
    // have no pointerPress to match.
    if (!pressed) pressed = EventHandlerObject<IPointerClickHandler>(target);
    d.pointerPress = pressed;
    d.rawPointerPress = target;
    d.clickCount = 1;
    SceneObject* drag = EventHandlerObject<IDragHandler>(target);
    d.pointerDrag = drag;
    // Handlers get the record by reference before any movement, so they can turn useDragThreshold
    // off for this press.
    if (drag)
        ExecuteEvent<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    if (hit && hit->isCollider) {
        state.colliderPress = target;
        ExecuteEvent<IColliderMouseHandler>(target, [](IColliderMouseHandler& h) { h.OnMouseDown(); });
    }
}

void EventSystem::Move(PointerState& state, Vec2 position) {
    PointerEventData& d = state.data;
    d.delta = position - d.position;
    d.position = position;
    if (d.delta == Vec2{0, 0} && !d.dragging) return;
    SceneObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging) {
        // Measured from the press point, so small steps add up, and compared as squares. With the
        // threshold at 10, a move of (6, 7) gives 85 < 100 and waits, while (6, 8) gives 100 and
        // starts the drag.
        const Vec2 moved = position - d.pressPosition;
        if (d.useDragThreshold && moved.x * moved.x + moved.y * moved.y < pixelDragThreshold * pixelDragThreshold)
            return;
        ExecuteEvent<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set after OnBeginDrag, whose handler still sees dragging as false; the first OnDrag
        // follows in this same call.
        d.dragging = true;
    }
    // A press that turned into a drag is no longer a click.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        // Skipped when one object has both press and drag, which leaves it eligible for a click.
        // On later moves pointerPress is already null and this call does nothing.
        ExecuteEvent<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    if (SceneObject* still = d.pointerDrag.get())
        ExecuteEvent<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Handlers hear up, then click or drop but not both, then end drag, then the collider messages. A
// changed position goes through Move first, which may itself start the drag.
void EventSystem::Release(Application& app, PointerState& state, Vec2 position) {
    PointerEventData& d = state.data;
    if (position != d.position) Move(state, position);
    d.delta = {0, 0};
    const auto hit = RaycastAt(app, position);
    SceneObject* over = hit ? hit->object : nullptr;
    d.pointerEnter = over;

    ExecuteEvent<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Looked up from what is under the pointer now: pressing A and letting go over B gives A its
    // up call but no click.
    SceneObject* clickHandler = EventHandlerObject<IPointerClickHandler>(over);
    if (d.pointerPress.get() && d.pointerPress.get() == clickHandler && d.eligibleForClick) {
        ExecuteEvent<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (d.pointerDrag.get() && d.dragging) {
        ExecuteEventHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    // dragging and pointerDrag are cleared after this call, so OnEndDrag still finds them set.
    if (d.dragging) ExecuteEvent<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag = nullptr;
    state.pressed = false;

    if (SceneObject* pressedCollider = state.colliderPress.get()) {
        ExecuteEvent<IColliderMouseHandler>(pressedCollider, [](IColliderMouseHandler& h) { h.OnMouseUp(); });
        if (over == pressedCollider)
            ExecuteEvent<IColliderMouseHandler>(pressedCollider,
                                                [](IColliderMouseHandler& h) { h.OnMouseUpAsButton(); });
    }
    state.colliderPress = nullptr;
}

void EventSystem::AfterEvents() {
    // A press released within the same frame is no longer pressed here and gets no OnMouseDrag.
    for (auto& [id, state] : pointers_)
        if (state.pressed)
            ExecuteEvent<IColliderMouseHandler>(state.colliderPress.get(),
                                                [](IColliderMouseHandler& h) { h.OnMouseDrag(); });
}

void EventSystem::Text(const InputEvent& event) {
    SceneObject* target = selected_.get();
    if (!target) return;
    // Goes to the selected object itself, not up the tree; keys other than Backspace and Return
    // are ignored.
    ExecuteEvent<ITextInputHandler>(target, [&](ITextInputHandler& h) {
        if (event.type == InputEvent::Type::Text)
            h.OnTextInput(event.text);
        else if (event.type == InputEvent::Type::Composition)
            h.OnTextComposition(event.text);
        else if (event.key == Key::Backspace)
            h.OnBackspace();
        else if (event.key == Key::Return)
            h.OnSubmitKey();
    });
}

}  // namespace tw
