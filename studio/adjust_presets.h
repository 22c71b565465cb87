#pragma once
// The scene editor's two sliders: the size and the angle of the selected object.
#include "platform/core/runtime.h"

namespace tw {

class SavePresets;

class AdjustSizePreset : public ComponentOf<AdjustSizePreset> {
public:
    static constexpr const char* kTypeName = "AdjustSizePreset";
    void Awake() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    Ref<SavePresets> savePresets;
    float currentValue = 0;
};

class AdjustRotationPreset : public ComponentOf<AdjustRotationPreset> {
public:
    static constexpr const char* kTypeName = "AdjustRotationPreset";
    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Fields(FieldVisitor& f) override;

    void ChangeTheRotation();

    Ref<SavePresets> savePresets;
    float currentValue = 0;
};

}  // namespace tw
