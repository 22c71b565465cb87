/*
 * Both components read the Slider on their own object and apply its value to the object currently
 * selected in SavePresets, which Awake looks up. Size is applied on every Update, rotation only
 * when ChangeTheRotation is called.
 */
#include "studio/adjust_presets.h"

#include "catalogue/scene_paths.h"
#include "platform/core/application.h"
#include "platform/ui/slider.h"
#include "studio/save_presets.h"
#include "studio/studio_objects.h"

namespace tw {

namespace {

// Gives null when the handler or its component is missing; the callers' later checks then leave
// the selection untouched.
SavePresets* FindStore(Application& app) {
    SceneObject* handler = app.Find(ScenePaths::kTamagoHandler);
    return handler ? handler->GetComponent<SavePresets>() : nullptr;
}

void SliderFields(FieldVisitor& f, Ref<SavePresets>& savePresets, float& currentValue) {
    f("savePresets", savePresets);
    f("currentValue", currentValue);
}

}  // namespace

void AdjustSizePreset::Awake() { savePresets = FindStore(app()); }

void AdjustSizePreset::Fields(FieldVisitor& f) { SliderFields(f, savePresets, currentValue); }

void AdjustSizePreset::Update() {
    const auto* slider = GetComponent<Slider>();
    if (!slider || !savePresets) return;
    // Stored before the selection is checked, so currentValue follows the slider even with nothing
    // selected.
    currentValue = slider->value();
    // One value goes to all three axes on each update, so a scale set elsewhere on the selected
    // object is soon overwritten.
    if (SceneObject* selected = savePresets->currentClickedObject.get())
        selected->transform.localScale = {currentValue, currentValue, currentValue};
}

void AdjustRotationPreset::RegisterOperations(OperationRegistry& registry) {
    registry.Add("ChangeTheRotation", &AdjustRotationPreset::ChangeTheRotation);
}

void AdjustRotationPreset::Awake() { savePresets = FindStore(app()); }

void AdjustRotationPreset::Fields(FieldVisitor& f) { SliderFields(f, savePresets, currentValue); }

void AdjustRotationPreset::ChangeTheRotation() {
    const auto* slider = GetComponent<Slider>();
    if (!slider || !savePresets) return;
    currentValue = slider->value();
    // The angle is set in world space: under a parent turned by 30, a slider value of 90 gives 90,
    // not 120.
    if (SceneObject* selected = savePresets->currentClickedObject.get())
        SetWorldEulerAngles(*selected, {0, 0, currentValue});
}


}  // namespace tw
