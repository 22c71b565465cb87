#pragma once
// The fridge and pantry: an amount of every ingredient and dish (pantry_items.h), the fridge's
// list of them, and the baby's mouth that the listed dishes are carried to.
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "care/pantry_items.h"
#include "platform/core/runtime.h"

namespace tw {

class Inventory : public ComponentOf<Inventory> {
public:
    static constexpr const char* kTypeName = "Inventory";
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("InstatiateItemsInInventory", &Inventory::InstatiateItemsInInventory);
        r.Add("CloseFridge", &Inventory::CloseFridge);
    }
    void Fields(FieldVisitor& f) override;

    void InstatiateItemsInInventory();  // opens the fridge: its list afresh
    void CloseFridge();

    // The amount a key reaches (pantry_items.h), or none.
    int* AmountOfKey(std::string_view key);
    int* AmountOfField(std::string_view field);
    // Raises an amount by one, short of the largest count.
    void AddOne(int& amount);

    // By field name, for the baby's file; amounts of unknown names are ignored.
    std::map<std::string, int> SavedAmounts() const;
    void RestoreAmounts(const std::map<std::string, int>& saved);

    std::array<int, kPantryItems.size()> amounts{};
    Ref<SceneObject> itemsPlace;
    Ref<SceneObject> mouthCollider;
    std::vector<Ref<SceneObject>> items;  // the fridge's item templates
};

// Empties a list: its children leave the layout at once and are gone at the end of the frame.
void ClearListedChildren(SceneObject& place);

}  // namespace tw
