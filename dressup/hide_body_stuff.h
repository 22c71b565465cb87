#pragma once
// While the character is being dressed, the care mode's body interactions are off: the
// bubble spawner is hidden and the mouth takes no dishes.
#include "platform/core/runtime.h"

namespace tw {

class HideBodyStuff : public ComponentOf<HideBodyStuff> {
public:
    static constexpr const char* kTypeName = "HideBodyStuff";
    static void RegisterOperations(OperationRegistry& registry) {
        registry.Add("Hide", &HideBodyStuff::Hide);
        registry.Add("Show", &HideBodyStuff::Show);
    }
    void Fields(FieldVisitor& f) override;

    void Hide();
    void Show();

    // Looked up on each call.
    Ref<SceneObject> bubbleSpawnBody;
    Ref<SceneObject> mouthCollider;

private:
    void Find();
    void Switch(bool on);
    bool hidden_ = false;
    bool mouthWasOn_ = true;
};

}  // namespace tw
