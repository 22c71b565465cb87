/*
 * Stores the name and personality chosen in two windows and closes them. The name goes straight to
 * the Tamago component, the personality to the flags in TamagoShared. Both confirmations end by
 * moving the introduction on, which has an effect only while it is running.
 */
#include "care/naming.h"

#include "care/care_shared.h"
#include "care/introduction.h"
#include "care/tamago.h"
#include "platform/core/application.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"

namespace tw {

namespace {

void Hide(const Ref<SceneObject>& object) {
    if (object) object->SetActive(false);
}

// Moves the introduction on from the step that waits for a window.
void Advance(const Ref<Introduction>& introduction) {
    // Outside the introduction this does nothing, so CheckForToggles can call it without asking
    // first.
    if (!introduction || !introduction->isIntroduction) return;
    introduction->StartWaitASec();
    introduction->DoTheIntro();
}

}  // namespace

void SetTamagoName::Fields(FieldVisitor& f) {
    f("tamago", tamago);
    f("nameInput", nameInput);
    f("nameInputIntroduction", nameInputIntroduction);
    f("UIToClose", UIToClose);
    f("giveNameUI", giveNameUI);
    f("introduction", introduction);
}

void SetTamagoName::ChooseCharacterName() {
    if (UIToClose) UIToClose->SetActive(true);
}

void SetTamagoName::SetCharacterName() {
    // Without a baby the name is dropped, but the windows still close.
    Tamago* baby = tamago ? tamago->GetComponent<Tamago>() : nullptr;
    // The introduction has its own input field and a second window to hide, hence the separate
    // branch.
    if (introduction && introduction->isIntroduction) {
        if (baby && nameInputIntroduction) baby->tamagoName = nameInputIntroduction->text();
        Hide(UIToClose);
        Advance(introduction);
        Hide(giveNameUI);
        return;
    }
    if (baby && nameInput) baby->tamagoName = nameInput->text();
    Hide(UIToClose);
}

void CheckForPersonality::Fields(FieldVisitor& f) {
    f("cute", cute);
    f("shy", shy);
    f("funny", funny);
    f("introduction", introduction);
    f("hideThisUi", hideThisUi);
}

void CheckForPersonality::ShowPersonalityScreen() {
    if (hideThisUi) hideThisUi->SetActive(true);
}

void CheckForPersonality::CheckForToggles() {
    TamagoShared& shared = app().State<TamagoShared>();
    // Tried in the order cute, shy, funny: if shy and funny are both on, shy wins and the other
    // two flags are cleared.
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
