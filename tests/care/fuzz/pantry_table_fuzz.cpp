// The pantry table's reader: any bytes are refused with a reason or read to a whole table
// (every amount, 62 in the fridge, every aisle its goods, every priced good on a shelf).
#include <set>
#include <string>
#include <string_view>

#include "care/pantry_table.h"
#include "support/fuzz_targets.h"

namespace tw::fuzz {

int PantryTableText(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::optional<PantryTable> table = PantryTable::Parse(text, &problem);
    Check(table.has_value() == problem.empty());
    if (!table) return 0;
    Check(table->items.size() == kPantryItems.size());
    Check(table->FridgeItems().size() == PantryTable::kFridgeItems);
    std::set<std::size_t> sold;
    for (std::size_t a = 0; a < PantryTable::kAisles.size(); ++a) {
        Check(table->aisleGoods[a].size() == PantryTable::kAisles[a].size);
        for (std::size_t index : table->aisleGoods[a]) {
            Check(index < table->items.size() && table->items[index].price > 0);
            sold.insert(index);
        }
    }
    for (std::size_t i = 0; i < table->items.size(); ++i) Check((table->items[i].price > 0) == (sold.count(i) == 1));
    return 0;
}

}  // namespace tw::fuzz
