#pragma once
// A placed object of the scene editor: pressing selects it (and sets the size and rotation
// sliders from it), dragging moves it with the finger.
#include "platform/core/runtime.h"
#include "platform/input/pointer_event.h"

namespace tw {

class SavePresets;
class SetOutfit;
class UIObjects;

class Drag : public ComponentOf<Drag>,
             public IPointerDownHandler,
             public IPointerUpHandler,
             public IBeginDragHandler,
             public IDragHandler,
             public IEndDragHandler {
public:
    static constexpr const char* kTypeName = "Drag";
    static constexpr const char* kSizeSlider = "UI/PresetsRelated/PositionPresets/Size";
    static constexpr const char* kRotationSlider = "UI/PresetsRelated/PositionPresets/Rotate";

    void Awake() override;
    void Fields(FieldVisitor& f) override;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    // A drag of this object was let go since the last physics step: the delete area, if the
    // object lies on it, takes it now. Being over the area in any other way (grown with the
    // Size slider, or passed over) never deletes.
    bool LetGoJustNow() const;

    Ref<SceneObject> rectTransform;
    Ref<SetOutfit> setOutfit;
    Ref<SavePresets> savePresets;
    Ref<UIObjects> uIObjects;
    bool notDraggingAnymore = false;

private:
    // While an object moves the editor's controls step aside and the delete area shows.
    void ShowDragging(bool dragging);

    long long letGoAtStep_ = -1;  // the physics step count when a drag ended
};

}  // namespace tw
