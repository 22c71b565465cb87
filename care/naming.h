/*
 * Declares two components of the same shape: one operation shows a window, the other stores what
 * was entered and hides it. Registering the operations makes them reachable by name, so a renamed
 * string breaks whatever calls it.
 */
#pragma once
// The windows where the player names the baby and picks its personality, during the
// introduction and later from the profile card.
#include "platform/core/runtime.h"

namespace tw {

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
    void ChooseCharacterName();
    void SetCharacterName();

    Ref<SceneObject> tamago;
    // nameInputIntroduction is read while the introduction runs, nameInput at other times.
    Ref<InputField> nameInput, nameInputIntroduction;
    // UIToClose is also the window that ChooseCharacterName opens; giveNameUI is hidden only
    // during the introduction.
    Ref<SceneObject> UIToClose, giveNameUI;
    Ref<Introduction> introduction;
};

class CheckForPersonality : public ComponentOf<CheckForPersonality> {
public:
    static constexpr const char* kTypeName = "CheckForPersonality";
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("ShowPersonalityScreen", &CheckForPersonality::ShowPersonalityScreen);
        r.Add("CheckForToggles", &CheckForPersonality::CheckForToggles);
    }
    void Fields(FieldVisitor& f) override;
    void ShowPersonalityScreen();
    void CheckForToggles();

    Ref<Toggle> cute, shy, funny;
    Ref<Introduction> introduction;
    Ref<SceneObject> hideThisUi;
};

}  // namespace tw
