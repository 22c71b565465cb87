/*
 * Keeps the pantry counts in an array that runs parallel to kPantryItems, and fills or clears the
 * fridge's list from the item templates. Lookups by key or by field name both end in a pointer
 * into that array, through which callers change a count directly.
 */
#include "care/inventory.h"

#include <limits>

#include "platform/core/application.h"

namespace tw {

void ClearListedChildren(SceneObject& place) {
    for (SceneObject* child : place.children()) {
        child->SetActive(false);
        place.app().Destroy(child);
    }
}

void Inventory::Fields(FieldVisitor& f) {
    // Each amount is visited under its pantry field name, so the array and kPantryItems must keep
    // the same order.
    for (std::size_t i = 0; i < amounts.size(); ++i) f(kPantryItems[i].field, amounts[i]);
    TW_FIELDS(f, itemsPlace, mouthCollider, items);
}

void Inventory::InstatiateItemsInInventory() {
    if (!itemsPlace) return;
    ClearListedChildren(*itemsPlace);
    for (const Ref<SceneObject>& item : items)
        if (item) app().Instantiate(*item, itemsPlace.get(), {0, 0, 2}, {0, 0, 0});
}

void Inventory::CloseFridge() {
    if (itemsPlace) ClearListedChildren(*itemsPlace);
}

// Null for an unknown key, which callers must test before using the result.
int* Inventory::AmountOfKey(std::string_view key) {
    const auto index = PantryIndexOfKey(key);
    return index ? &amounts[*index] : nullptr;
}

int* Inventory::AmountOfField(std::string_view field) {
    const auto index = PantryIndexOfField(field);
    return index ? &amounts[*index] : nullptr;
}

void Inventory::AddOne(int& amount) {
    // At the largest int the count stays put, since going past it would be undefined behaviour.
    if (amount < std::numeric_limits<int>::max()) ++amount;
}

std::map<std::string, int> Inventory::SavedAmounts() const {
    std::map<std::string, int> saved;
    for (std::size_t i = 0; i < amounts.size(); ++i) saved[std::string(kPantryItems[i].field)] = amounts[i];
    return saved;
}

// Amounts whose names are absent from the map keep their current value; they are not reset to
// zero.
void Inventory::RestoreAmounts(const std::map<std::string, int>& saved) {
    for (const auto& [field, amount] : saved)
        if (int* slot = AmountOfField(field)) *slot = amount;
}

}  // namespace tw
