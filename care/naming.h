#pragma once
// The windows where the player names the baby and picks its personality, during the
// introduction and later from the profile card.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class Button;
class InputField;
class Introduction;
class Toggle;

class SetTamagoName : public ComponentOf<SetTamagoName> {
public:
    static constexpr const char* kTypeName = "SetTamagoName";
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("ChooseCharacterName", &SetTamagoName::ChooseCharacterName);
        r.Add("SetCharacterName", &SetTamagoName::SetCharacterName);
    }
    void Fields(FieldVisitor& f) override;
    void Update() override;
    void ChooseCharacterName();
    void SetCharacterName();

    Ref<SceneObject> tamago;
    Ref<InputField> nameInput, nameInputIntroduction;
    Ref<SceneObject> UIToClose, giveNameUI;
    Ref<Introduction> introduction;
    // The confirm buttons of the two windows: off while their field holds no name.
    Ref<Button> confirm, confirmIntroduction;
};

// The name in `typed` without the spaces round it; empty when there is none.
std::string TrimmedName(const std::string& typed);

class CheckForPersonality : public ComponentOf<CheckForPersonality> {
public:
    static constexpr const char* kTypeName = "CheckForPersonality";
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("ShowPersonalityScreen", &CheckForPersonality::ShowPersonalityScreen);
        r.Add("CheckForToggles", &CheckForPersonality::CheckForToggles);
    }
    void Fields(FieldVisitor& f) override;
    void OnEnable() override;  // the toggles show the personality the baby has
    void ShowPersonalityScreen();
    void CheckForToggles();

    Ref<Toggle> cute, shy, funny;
    Ref<Introduction> introduction;
    Ref<SceneObject> hideThisUi;
};

}  // namespace tw
