#pragma once
// Pointer events and the handler interfaces a component implements to receive them. The
// event system sends each to the topmost raycast target under the pointer, or to the first
// object above it in the tree that handles that kind of event.
#include <string>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace tw {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;  // 0: the mouse or the first finger
    Vec2 position;      // screen pixels from the lower-left corner
    Vec2 delta;         // movement since the last event of this pointer
    Vec2 pressPosition;
    Vec3 worldPosition;                // where the pointer meets the hit object, in world space
    Ref<SceneObject> pointerEnter;     // the raycast hit under the pointer
    Ref<SceneObject> pointerPress;     // the object that took the press
    Ref<SceneObject> rawPointerPress;  // the hit at the press
    Ref<SceneObject> pointerDrag;      // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float scrollDelta = 0;  // wheel steps, positive away from the user
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& event) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};
// Selection by the event system (an input field takes the keyboard while selected).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// Text and editing keys for the selected object.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnTextComposition(const std::string& utf8) { (void)utf8; }
    virtual void OnBackspace() {}
    virtual void OnSubmitKey() {}
};

// Mouse messages of 2D colliders: sent to the object whose collider is under the pointer
// when no interface element is.
class IColliderMouseHandler {
public:
    virtual ~IColliderMouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
};

}  // namespace tw
