/*
 * Sells one good: the pantry amount is looked up and the price checked before the wallet and the
 * stock change, so a refused purchase alters neither.
 */
#include "care/grocery_good.h"

#include "care/food_store.h"
#include "care/inventory.h"
#include "care/tamago.h"

namespace tw {

void GroceryGood::Fields(FieldVisitor& f) {
    TW_FIELDS(f, store, inventory, item, price);
}

bool GroceryGood::Buy() {
    int* amount = inventory ? inventory->AmountOfField(item) : nullptr;
    const int wallet = Tamago::Money(app());
    if (!amount) {
        log().Warning("The good " + item + " is not in the pantry");
        return false;
    }
    // A price equal to the wallet is accepted: 10 out of 10 leaves 0. A negative price is refused,
    // as subtracting it would add money.
    if (price < 0 || wallet < price) {
        if (store) store->BuyStuffNoMoney();
        return false;
    }
    Tamago::SetMoney(app(), wallet - price);
    inventory->AddOne(*amount);
    if (store) {
        const auto index = PantryIndexOfField(item);
        store->BuyStuff(index ? std::string(kPantryItems[*index].key) : item);
    }
    return true;
}

}  // namespace tw
