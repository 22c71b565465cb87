/*
 * Each update copies the baby's needs, money and name into the status bar. Data flows one way, so
 * a bar moved elsewhere is overwritten next time.
 */
#include "care/tamago_manager.h"

#include "care/tamago.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace tw {

void TamagoManager::Fields(FieldVisitor& f) {
    f("moneyText", moneyText);
    f("nameText", nameText);
    f("happy", happy);
    f("hunger", hunger);
    f("hygiene", hygiene);
    f("energy", energy);
    f("tamago", tamago);
}

void TamagoManager::Update() {
    const Tamago* baby = tamago ? tamago->GetComponent<Tamago>() : nullptr;
    if (!baby) return;
    // Setting the value without notifying keeps this refresh from being taken for the player
    // moving the bar.
    if (happy) happy->SetValueWithoutNotify(baby->happy);
    if (hunger) hunger->SetValueWithoutNotify(baby->hunger);
    if (hygiene) hygiene->SetValueWithoutNotify(baby->hygiene);
    if (energy) energy->SetValueWithoutNotify(baby->energy);
    if (moneyText) moneyText->text = std::to_string(Tamago::Money(app()));
    if (nameText) nameText->text = baby->tamagoName;
}

}  // namespace tw
