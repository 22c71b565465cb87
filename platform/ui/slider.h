#pragma once
// A slider: a value within a range, set by pressing or dragging along the slider's
// rectangle; the fill and the handle follow the value.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace tw {

class Slider : public ComponentOf<Slider, Selectable>, public IInitializePotentialDragHandler, public IDragHandler {
public:
    static constexpr const char* kTypeName = "Slider";
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<SceneObject> fillRect;    // stretched from the start to the value
    Ref<SceneObject> handleRect;  // placed at the value
    UiEvent<float> onValueChanged;

    static void RegisterOperations(OperationRegistry& r) {
        r.Add("SetValue", &Slider::SetValue);
        r.Add("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
    }
    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& event);

    float value_ = 0;
};

}  // namespace tw
