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

    // Sets the slider to the object's size, on a range around the size it is placed at: a
    // quarter of it to three times it (wider if the object is already outside).
    void ShowSizeOf(const SceneObject& object);

    Ref<SavePresets> savePresets;
    float currentValue = 0;

    static constexpr float kSmallest = 0.25f, kLargest = 3.0f;  // times the placed size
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
