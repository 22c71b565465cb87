#pragma once
// A dish the player drags to the baby's mouth; eaten, it raises the needs by its amounts.
// Carried out of the fridge, it also takes one from the pantry's amount when eaten, and goes
// back (vanishes) when dropped anywhere else or refused.
#include <string>

#include "platform/core/runtime.h"
#include "platform/input/pointer_event.h"

namespace tw {

class Inventory;
class Tamago;

class ConsumeFood : public ComponentOf<ConsumeFood>,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler,
                    public IPointerDownHandler {
public:
    static constexpr const char* kTypeName = "ConsumeFood";
    static void RegisterOperations(OperationRegistry& r) { r.Add("Consume", &ConsumeFood::Consume); }
    void Fields(FieldVisitor& f) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData&) override;
    void OnPointerDown(PointerEventData&) override {}

    void Consume();
    void GiveBack();  // not eaten: back to the fridge (it vanishes), the mouth closed

    Ref<Tamago> tamago;
    int hungryAmmount = 0, happyAmmount = 0, energyAmmount = 0;
    Ref<SceneObject> mouthCollider;
    Ref<Inventory> inventory;  // set on a dish carried out of the fridge
    std::string item;          // the pantry amount it counts against ("PipocaAmmount")

private:
    bool eaten_ = false;
};

}  // namespace tw
