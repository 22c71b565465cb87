#include "studio/flip_preset.h"

#include "dressup/draggable_info.h"
#include "studio/save_presets.h"
#include "studio/studio_objects.h"

namespace tw {

void FlipPreset::MirrorPreset() {
    SceneObject* selected = savePresets ? savePresets->currentClickedObject.get() : nullptr;
    if (!selected || selected->name().find("Speech") != std::string::npos) return;
    auto turn = [](SceneObject& object) {
        Vec3& angles = object.transform.localEulerAngles;
        angles.y = NormalisedDegrees(angles.y + 180);
    };
    // A prop is its own picture, so it turns itself; the scene keeps that turn with it.
    if (selected->GetComponent<DraggableInfo>()) {
        turn(*selected);
        return;
    }
    for (SceneObject* child : selected->children()) turn(*child);
}

void FlipPreset::Fields(FieldVisitor& f) { TW_FIELDS(f, savePresets); }

}  // namespace tw
