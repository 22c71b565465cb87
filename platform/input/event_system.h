#pragma once
// The event system: finds what is under a pointer (interface elements first, then 2D
// colliders), turns presses, moves and releases into down, up, click, begin drag, drag and
// end drag events, and keeps the currently selected object, which takes typed text.
#include <map>
#include <optional>

#include "platform/core/ref.h"
#include "platform/input/input.h"
#include "platform/input/pointer_event.h"

namespace tw {

class Application;
class Collider2D;
class Component;

struct PointerHit {
    SceneObject* object = nullptr;
    Component* source = nullptr;  // the graphic or collider that was hit
    bool isCollider = false;
    Vec3 worldPosition;
};

class EventSystem {
public:
    float pixelDragThreshold = 10;  // screen pixels a press moves before it becomes a drag

    SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    // Tells the old selection it lost it and the new one it has it.
    void SetSelectedGameObject(SceneObject* object);

    // The topmost raycast target under a screen point, else the topmost 2D collider.
    static std::optional<PointerHit> RaycastAt(Application& app, Vec2 screen);
    // Routes one input event. Call in the input step of the frame.
    void Process(Application& app, const InputEvent& event);
    // Once a frame after the events: colliders still held hear OnMouseDrag.
    void AfterEvents();
    bool IsPointerDown(int pointerId) const;
    const PointerEventData* Pointer(int pointerId) const;

private:
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
        Ref<SceneObject> colliderPress;
    };
    void Press(Application& app, PointerState& state, Vec2 position);
    void Move(PointerState& state, Vec2 position);
    void Release(Application& app, PointerState& state, Vec2 position);
    void Text(const InputEvent& event);

    std::map<int, PointerState> pointers_;
    Ref<SceneObject> selected_;
};

}  // namespace tw
