#pragma once
// A balloon's "ChangeText" button: opens the shared text-input screen, and its "OK" puts the
// typed text into this balloon.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class OpenInput : public ComponentOf<OpenInput> {
public:
    static constexpr const char* kTypeName = "OpenInput";
    static constexpr const char* kVisibleText = "InputField/Text Area/Text";

    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, inputScreen); }

    void EnableInputscreen();
    void SetText(std::string text);

    Ref<SceneObject> inputScreen;
};

}  // namespace tw
