/*
 * Keeps a number within a range and shows it through the anchors of the fill and the handle.
 * Presses and drags become a fraction of the slider's length and then a value; they and code that
 * sets the value meet in Set, which clamps, rounds, redraws and then notifies. Changing the range
 * or direction fields directly moves nothing until the next Set.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"
#include "platform/render/camera.h"

namespace tw {

void Slider::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("value", value_);
    TW_FIELDS(f, minValue, maxValue, wholeNumbers, fillRect, handleRect, onValueChanged);
    TW_FIELDS(f, direction);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into the range and places the fill and handle, without raising
    // onValueChanged.
    Set(value_, false);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    // The range may run backwards, say from 10 to 0, but std::clamp needs its lower bound first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    auto setAxis = [&](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (SceneObject* fill = fillRect.get(); fill && fill->rect()) {
        RectTransform& r = *fill->rect();
        // At n = 0.25 a reversed fill spans anchors 0.75 to 1; a forward one spans 0 to 0.25.
        setAxis(r.anchorMin, reversed ? 1.0f - n : 0.0f);
        setAxis(r.anchorMax, reversed ? 1.0f : n);
    }
    if (SceneObject* handle = handleRect.get(); handle && handle->rect()) {
        RectTransform& r = *handle->rect();
        const float at = reversed ? 1.0f - n : n;
        setAxis(r.anchorMin, at);
        setAxis(r.anchorMax, at);
    }
}

void Slider::SetFromPointer(const PointerEventData& event) {
    const Projection projection = Camera::ScreenProjection(app());
    // A screen position has no depth, so the slider's own view-space z supplies it.
    const Vec3 world = projection.ToWorld(event.position, projection.view.TransformPoint(object().WorldPosition()).z);
    const Vec3 local = object().InverseTransformPoint(world);
    const Rect r = object().LocalRect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const float length = vertical ? r.height : r.width;
    if (length <= 0) return;
    // With r.x = -100, a width of 200 and local.x = -50, n is 0.25, or 0.75 once reversed.
    float n = vertical ? (local.y - r.y) / length : (local.x - r.x) / length;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(event);
}

}  // namespace tw
