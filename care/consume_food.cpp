#include "care/consume_food.h"

#include "care/drag_move.h"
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
    f("tamago", tamago);
    f("hungryAmmount", hungryAmmount);
    f("happyAmmount", happyAmmount);
    f("energyAmmount", energyAmmount);
    f("mouthCollider", mouthCollider);
}

void ConsumeFood::OnBeginDrag(PointerEventData&) { SwitchMouth(mouthCollider, true); }

void ConsumeFood::OnDrag(PointerEventData& event) { MoveByPointerDelta(*this, event); }

void ConsumeFood::Consume() {
    if (tamago) {
        tamago->energy += static_cast<float>(energyAmmount);
        tamago->happy += static_cast<float>(happyAmmount);
        tamago->hunger += static_cast<float>(hungryAmmount);
    }
    SwitchMouth(mouthCollider, false);
    app().Destroy(&object());
}

}  // namespace tw
