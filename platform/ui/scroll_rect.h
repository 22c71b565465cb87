#pragma once
// A scroll view: the content moves inside the viewport by dragging or the mouse wheel and
// stays within it (clamped). A flick keeps it going after the release, slowing down, until a
// press, an edge or code that sets the position stops it; a finger that rests before lifting
// leaves the list where it is. The vertical normalised position is
// 0 at the bottom and 1 at the top; every change of position raises onValueChanged with
// (horizontal, vertical).
#include "platform/core/runtime.h"
#include "platform/input/pointer_event.h"
#include "platform/ui/ui_event.h"

namespace tw {

class ScrollRect : public ComponentOf<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static constexpr const char* kTypeName = "ScrollRect";

    Ref<SceneObject> content;
    Ref<SceneObject> viewport;  // null: the scroll view's own rectangle
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 60;  // reference units per wheel step
    bool inertia = true;
    float decelerationRate = 0.135f;                // share of the speed left after one second
    static constexpr float kRestBeforeLift = 0.1f;  // seconds held still that cancel a flick
    UiEvent<float, float> onValueChanged;

    static void RegisterOperations(OperationRegistry& r) {
        r.Add("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
        r.Add("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    }
    void Fields(FieldVisitor& f) override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData&) override { velocity_ = {0, 0}; }
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    float verticalNormalizedPosition() const;
    float horizontalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    void SetHorizontalNormalizedPosition(float position);
    bool isDragging() const { return dragging_; }
    Vec2 velocity() const { return velocity_; }  // viewport units per second

private:
    struct Bounds {
        Rect view;     // the viewport in its own space
        Rect content;  // the content's rectangle in the viewport's space
        bool valid = false;
    };
    Bounds CurrentBounds() const;
    static Mat4 MatrixIntoAncestor(const SceneObject& object, const SceneObject& ancestor);
    SceneObject* View() const;
    // Moves the content by `delta` viewport units, kept inside the viewport.
    void MoveContent(Vec2 delta);
    void Clamp();
    // Moves the content by `viewDelta` viewport units, unclamped.
    void ShiftContent(Vec2 viewDelta);
    void NotifyIfMoved();
    void Glide(float seconds);

    bool dragging_ = false;
    Vec2 velocity_{0, 0};
    Vec2 draggedThisFrame_{0, 0};
    float stillFor_ = 0;  // seconds the dragging finger has not moved
    Vec2 lastNotified_{-1, -1};
};

}  // namespace tw
