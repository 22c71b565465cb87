#pragma once
// The mirror button: turns the selected character's parts over about their own upright axis,
// or a prop as a whole.
// Balloons are not mirrored (their text would read backwards); they have a flip of their own.
#include "platform/core/runtime.h"

namespace tw {

class SavePresets;

class FlipPreset : public ComponentOf<FlipPreset> {
public:
    static constexpr const char* kTypeName = "FlipPreset";
    static void RegisterOperations(OperationRegistry& registry) {
        registry.Add("MirrorPreset", &FlipPreset::MirrorPreset);
    }
    void Fields(FieldVisitor& f) override;

    void MirrorPreset();

    Ref<SavePresets> savePresets;
};

}  // namespace tw
