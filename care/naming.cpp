/*
 * Keeps the player's choice of a name and a personality for the baby, both during the introduction
 * and later. The name travels from an input field through TrimmedName to the baby's `tamagoName`;
 * the personality goes from three toggles to flags in the shared care state. Both confirming
 * methods store the choice first, then move the introduction on if it is running, so the same
 * methods serve outside it too.
 */
#include "care/naming.h"

#include "care/introduction.h"
#include "care/tamago.h"
#include "carestate/care_state.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"

namespace tw {

namespace {

void Hide(const Ref<SceneObject>& object) {
    if (object) object->SetActive(false);
}

// Moves the introduction on from the step that waits for a window.
void Advance(const Ref<Introduction>& introduction) {
    if (!introduction || !introduction->isIntroduction) return;
    introduction->StartWaitASec();
    introduction->DoTheIntro();
}

}  // namespace

// Spaces inside the name stay. For "  Bia \n" the first other character is at 2 and the last at 4,
// so 4 - 2 + 1 = 3 characters are kept.
std::string TrimmedName(const std::string& typed) {
    constexpr const char* kSpaces = " \t\r\n";
    const auto first = typed.find_first_not_of(kSpaces);
    if (first == std::string::npos) return "";
    return typed.substr(first, typed.find_last_not_of(kSpaces) - first + 1);
}

void SetTamagoName::Fields(FieldVisitor& f) {
    f("tamago", tamago);
    f("nameInput", nameInput);
    f("nameInputIntroduction", nameInputIntroduction);
    f("UIToClose", UIToClose);
    f("giveNameUI", giveNameUI);
    f("introduction", introduction);
    f("confirm", confirm);
    f("confirmIntroduction", confirmIntroduction);
}

// Uses the same trimming as SetCharacterName, so a button is on exactly when that method would
// find a name in its field.
void SetTamagoName::Update() {
    for (auto [field, button] :
         {std::pair{nameInput.get(), confirm.get()}, std::pair{nameInputIntroduction.get(), confirmIntroduction.get()}})
        if (field && button) button->SetInteractable(!TrimmedName(field->text()).empty());
}

// The rename starts from the name the baby has.
void SetTamagoName::ChooseCharacterName() {
    const Tamago* baby = tamago ? tamago->GetComponent<Tamago>() : nullptr;
    if (nameInput && baby) nameInput->SetText(baby->tamagoName);
    if (UIToClose) UIToClose->SetActive(true);
}

// A blank name is refused: the window stays open and the baby keeps its name.
void SetTamagoName::SetCharacterName() {
    Tamago* baby = tamago ? tamago->GetComponent<Tamago>() : nullptr;
    // Read once, before Advance runs the next step of the introduction, so the field that is read
    // and the window that is closed belong to the same case.
    const bool duringIntroduction = introduction && introduction->isIntroduction;
    const InputField* field = duringIntroduction ? nameInputIntroduction.get() : nameInput.get();
    const std::string name = field ? TrimmedName(field->text()) : "";
    if (name.empty()) return;
    if (baby) baby->tamagoName = name;
    Hide(UIToClose);
    if (!duringIntroduction) return;
    Advance(introduction);
    Hide(giveNameUI);
}

void CheckForPersonality::Fields(FieldVisitor& f) {
    f("cute", cute);
    f("shy", shy);
    f("funny", funny);
    f("introduction", introduction);
    f("hideThisUi", hideThisUi);
}

void CheckForPersonality::OnEnable() {
    const CareState& shared = CareStateOf(app());
    // The toggles are set without notifying, because showing the stored personality is not a
    // choice by the player.
    for (auto [toggle, on] :
         {std::pair{cute.get(), shared.cute}, std::pair{shy.get(), shared.shy}, std::pair{funny.get(), shared.funny}})
        if (toggle) toggle->SetIsOnWithoutNotify(on);
}

void CheckForPersonality::ShowPersonalityScreen() {
    if (hideThisUi) hideThisUi->SetActive(true);
}

void CheckForPersonality::CheckForToggles() {
    // The toggles are tested in the order cute, shy, funny and the first one that is on decides:
    // with shy and funny both on, shy is stored.
    CareState& shared = CareStateOf(app());
    if (cute && cute->isOn) {
        shared.cute = true;
        shared.shy = shared.funny = false;
    } else if (shy && shy->isOn) {
        shared.shy = true;
        shared.cute = shared.funny = false;
    } else if (funny && funny->isOn) {
        shared.funny = true;
        shared.cute = shared.shy = false;
    } else {
        shared.cute = true;
    }
    Advance(introduction);
    Hide(hideThisUi);
}

}  // namespace tw
