/*
 * Copies the baby's needs, money and name to the screen on every update, in that direction only.
 * Without a baby nothing changes, and a missing slider or text is skipped.
 */
#include "care/tamago_manager.h"

#include "care/tamago.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace tw {

void TamagoManager::Fields(FieldVisitor& f) {
    TW_FIELDS(f, moneyText, nameText, happy, hunger, hygiene, energy, tamago);
}

void TamagoManager::Update() {
    const Tamago* baby = tamago ? tamago->GetComponent<Tamago>() : nullptr;
    if (!baby) return;
    // Set without notifying, so that the display does not fire the slider's change listeners.
    if (happy) happy->SetValueWithoutNotify(baby->happy);
    if (hunger) hunger->SetValueWithoutNotify(baby->hunger);
    if (hygiene) hygiene->SetValueWithoutNotify(baby->hygiene);
    if (energy) energy->SetValueWithoutNotify(baby->energy);
    if (moneyText) moneyText->text = std::to_string(Tamago::Money(app()));
    if (nameText) nameText->text = baby->tamagoName;
}

}  // namespace tw
