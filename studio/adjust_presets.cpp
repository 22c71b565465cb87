/*
 * Connects sliders to the size and rotation of the object currently selected in the SavePresets
 * store. Both components look up the store in Awake and do nothing without it or without a slider
 * on their own object. Size follows the slider in every Update, while rotation changes only when
 * ChangeTheRotation is called. ShowSizeOf works the other way round and sets the slider from an
 * object.
 */
#include "studio/adjust_presets.h"

#include <algorithm>

#include "dressup/draggable_info.h"
#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"
#include "platform/ui/slider.h"
#include "studio/preset_information.h"
#include "studio/save_presets.h"
#include "studio/studio_objects.h"

namespace tw {

namespace {

SavePresets* FindStore(Application& app) {
    SceneObject* handler = app.Find(ScenePaths::kTamagoHandler);
    return handler ? handler->GetComponent<SavePresets>() : nullptr;
}

void SliderFields(FieldVisitor& f, Ref<SavePresets>& savePresets, float& currentValue) {
    f("savePresets", savePresets);
    f("currentValue", currentValue);
}

// A missing template counts as size 1. Only x is read, as sizes are treated as uniform.
float ScaleOf(const Ref<SceneObject>& object) { return object ? object->transform.localScale.x : 1.0f; }

// The size an object of this kind has when it is placed: that of the template it is made from.
float PlacedSize(const SceneObject& object, const SavePresets& presets) {
    // Any preset type other than "doll" is measured by the pet template. Objects with neither
    // preset nor draggable information fall through to the speech balloon's template.
    if (const auto* preset = object.GetComponent<PresetInformation>())
        return ScaleOf(preset->presetType == "doll" ? presets.dollDragTemplate : presets.petDragTemplate);
    const SetOutfit* setOutfit = presets.setOutfit.get();
    if (!setOutfit) return 1.0f;
    if (object.GetComponent<DraggableInfo>()) return ScaleOf(setOutfit->DraggableTemplate);
    return ScaleOf(setOutfit->speechBalloonTemplate);
}

}  // namespace

void AdjustSizePreset::ShowSizeOf(const SceneObject& object) {
    auto* slider = GetComponent<Slider>();
    if (!slider || !savePresets) return;
    const float placed = PlacedSize(object, *savePresets);
    const float size = object.transform.localScale.x;
    // The range is stretched to include the present size: if the upper limit would be 4 and the
    // object is at 5, the maximum becomes 5. The limits are set before the value so that it
    // already lies within them.
    slider->minValue = std::min(placed * kSmallest, size);
    slider->maxValue = std::max(placed * kLargest, size);
    slider->SetValue(size);
}

void AdjustSizePreset::Awake() { savePresets = FindStore(app()); }

void AdjustSizePreset::Fields(FieldVisitor& f) { SliderFields(f, savePresets, currentValue); }

// Running every frame, this overwrites a size given to the selected object elsewhere. Call
// ShowSizeOf for a newly selected object, or it takes on the slider's previous value.
void AdjustSizePreset::Update() {
    const auto* slider = GetComponent<Slider>();
    if (!slider || !savePresets) return;
    currentValue = slider->value();
    if (SceneObject* selected = savePresets->currentClickedObject.get())
        selected->transform.localScale = {currentValue, currentValue, currentValue};
}

void AdjustRotationPreset::RegisterOperations(OperationRegistry& registry) {
    registry.Add("ChangeTheRotation", &AdjustRotationPreset::ChangeTheRotation);
}

void AdjustRotationPreset::Awake() { savePresets = FindStore(app()); }

void AdjustRotationPreset::Fields(FieldVisitor& f) { SliderFields(f, savePresets, currentValue); }

// Only the z angle follows the slider; x is reset to 0 and y is read back from the object. With y
// at 180 and the slider at 30 the result is (0, 180, 30).
void AdjustRotationPreset::ChangeTheRotation() {
    const auto* slider = GetComponent<Slider>();
    if (!slider || !savePresets) return;
    currentValue = slider->value();
    // A mirrored prop stays mirrored while it turns.
    if (SceneObject* selected = savePresets->currentClickedObject.get())
        SetWorldEulerAngles(*selected, {0, WorldEulerAngles(*selected).y, currentValue});
}

}  // namespace tw
