#include "care/consume_food.h"

#include "care/drag_move.h"
#include "care/inventory.h"
#include "care/tamago.h"
#include "platform/core/application.h"
#include "platform/physics2d/collider2d.h"

namespace tw {

namespace {
void SwitchMouth(const Ref<SceneObject>& mouth, bool on) {
    if (!mouth) return;
    if (auto* box = mouth->GetComponent<BoxCollider2D>()) box->SetEnabled(on);
}
}  // namespace

void ConsumeFood::Fields(FieldVisitor& f) {
    TW_FIELDS(f, tamago, hungryAmmount, happyAmmount, energyAmmount, mouthCollider, inventory, item);
    f.Hidden(eaten_);
}

void ConsumeFood::OnBeginDrag(PointerEventData&) { SwitchMouth(mouthCollider, true); }

void ConsumeFood::OnDrag(PointerEventData& event) { MoveByPointerDelta(*this, event); }

// The mouth eats on the release before the drag ends, so a dish still here was dropped elsewhere.
void ConsumeFood::OnEndDrag(PointerEventData&) {
    if (inventory) GiveBack();
}

// Nothing was taken from the fridge yet: the dish simply goes.
void ConsumeFood::GiveBack() {
    if (eaten_) return;
    SwitchMouth(mouthCollider, false);
    app().Destroy(&object());
}

void ConsumeFood::Consume() {
    if (eaten_) return;
    eaten_ = true;
    // The amount is not taken below zero, but the needs rise even when nothing could be deducted.
    if (int* amount = inventory ? inventory->AmountOfField(item) : nullptr; amount && *amount > 0) --*amount;
    if (tamago) {
        tamago->energy += static_cast<float>(energyAmmount);
        tamago->happy += static_cast<float>(happyAmmount);
        tamago->hunger += static_cast<float>(hungryAmmount);
    }
    SwitchMouth(mouthCollider, false);
    app().Destroy(&object());
}

}  // namespace tw
