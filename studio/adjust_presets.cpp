#include "studio/adjust_presets.h"

#include "platform/core/application.h"
#include "platform/ui/slider.h"
#include "studio/save_presets.h"
#include "studio/studio_objects.h"

namespace tw {

namespace {

SavePresets* FindStore(Application& app) {
    SceneObject* handler = app.Find("TamagoHandler");
    return handler ? handler->GetComponent<SavePresets>() : nullptr;
}

void InspectSlider(Json& state, const Ref<SavePresets>& savePresets, float currentValue) {
    state["savePresets"] = InspectRef(savePresets);
    state["currentValue"] = currentValue;
}

}  // namespace

void AdjustSizePreset::Awake() { savePresets = FindStore(app()); }

void AdjustSizePreset::Inspect(Json& state) const { InspectSlider(state, savePresets, currentValue); }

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

void AdjustRotationPreset::Inspect(Json& state) const { InspectSlider(state, savePresets, currentValue); }

void AdjustRotationPreset::ChangeTheRotation() {
    const auto* slider = GetComponent<Slider>();
    if (!slider || !savePresets) return;
    currentValue = slider->value();
    if (SceneObject* selected = savePresets->currentClickedObject.get())
        SetWorldEulerAngles(*selected, {0, 0, currentValue});
}

void AdjustSizePreset::VisitRefs(RefVisitor& visitor) { RemapRefs(visitor, savePresets); }
void AdjustRotationPreset::VisitRefs(RefVisitor& visitor) { RemapRefs(visitor, savePresets); }

}  // namespace tw
