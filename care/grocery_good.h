#pragma once
// A good on the store's shelf: bought for its price in birdlets, it adds one to the pantry and
// the grocer thanks the player; without the birdlets he says so and nothing changes.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class FoodStore;
class Inventory;

class GroceryGood : public ComponentOf<GroceryGood> {
public:
    static constexpr const char* kTypeName = "GroceryGood";
    static void RegisterOperations(OperationRegistry& r) { r.Add("Buy", &GroceryGood::Buy); }
    void Fields(FieldVisitor& f) override;

    bool Buy();  // true when bought

    Ref<FoodStore> store;
    Ref<Inventory> inventory;
    std::string item;  // the amount's field name
    int price = 0;     // birdlets
};

}  // namespace tw
