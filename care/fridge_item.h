#pragma once
// A tile of the fridge's list. Pulled up, it hands the finger its dish (the tile's inactive
// child "Dish") to carry to the baby's mouth; swept flat sideways, it scrolls the list. An item
// the pantry has none of stays put.
#include <string>

#include "platform/core/runtime.h"
#include "platform/input/pointer_event.h"

namespace tw {

class Inventory;

class FridgeItem : public ComponentOf<FridgeItem>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    static constexpr const char* kTypeName = "FridgeItem";
    void Fields(FieldVisitor& f) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {}

    Ref<Inventory> inventory;
    std::string item;            // the amount's field name
    Ref<SceneObject> dish;       // what the finger carries away
    Ref<SceneObject> dragLayer;  // where a carried dish is drawn, over the fridge
};

}  // namespace tw
