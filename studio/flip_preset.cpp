/*
 * Mirrors the current selection by turning its direct children, which leaves the object's own
 * rotation as it was.
 */
#include "studio/flip_preset.h"

#include "studio/save_presets.h"
#include "studio/studio_objects.h"

namespace tw {

void FlipPreset::MirrorPreset() {
    SceneObject* selected = savePresets ? savePresets->currentClickedObject.get() : nullptr;
    // A balloon is recognised by "Speech" anywhere in its name, so its objects must keep that
    // word.
    if (!selected || selected->name().find("Speech") != std::string::npos) return;
    for (SceneObject* child : selected->children()) {
        Vec3& angles = child->transform.localEulerAngles;
        // Half a turn is added: 0 becomes 180, and a second press completes the circle.
        angles.y = NormalisedDegrees(angles.y + 180);
    }
}

void FlipPreset::Fields(FieldVisitor& f) { f("savePresets", savePresets); }

}  // namespace tw
