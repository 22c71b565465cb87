/*
 * Reads the pantry table from JSON and accepts it only as a whole: the first broken rule ends the
 * parse with a reason. The 64 items are read first, then the aisles, because the aisle checks need
 * the prices and positions already stored. A last pass goes back over the items, so that having a
 * price and standing in an aisle always go together.
 */
#include "care/pantry_table.h"

#include <set>

#include "platform/storage/json.h"
#include "platform/storage/utf8.h"

namespace tw {

namespace {

constexpr int kMostAmount = 999, kMostPrice = 9999, kMostNeed = 100;
constexpr std::size_t kMostText = 128;

// The length limit counts bytes, not characters, so accented letters use up more of the 128.
bool IsText(const Json& value) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    return !text.empty() && text.size() <= kMostText && IsValidUtf8(text);
}

// Compared as long long, so a number too large for int is refused instead of being cut down to one
// in range.
bool IsWhole(const Json& value, int low, int high) {
    return value.is_number_integer() && value.get<long long>() >= low && value.get<long long>() <= high;
}

}  // namespace

std::vector<std::size_t> PantryTable::FridgeItems() const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].fridge) out.push_back(i);
    return out;
}

std::optional<PantryTable> PantryTable::Parse(std::string_view json, std::string* error) {
    // The caller may pass no error string; the result is nullopt either way.
    auto fail = [&](const std::string& why) -> std::optional<PantryTable> {
        if (error) *error = why;
        return std::nullopt;
    };
    const auto document = ParseJson(json);
    if (!document || !document->is_object()) return fail("not a JSON object");
    const Json& items = document->value("items", Json());
    // With the count equal to 64 and each known field required below, an unknown name cannot slip
    // in.
    if (!items.is_object() || items.size() != kPantryItems.size()) return fail("\"items\" is not the 64 amounts");
    PantryTable table;
    // Goes by kPantryItems rather than the JSON's order, so table.items[i] always describes
    // kPantryItems[i].
    for (const PantryItem& item : kPantryItems) {
        const std::string field(item.field);
        const Json& entry = items.value(field, Json());
        if (!entry.is_object()) return fail(field + " is missing");
        PantryGoods goods;
        if (!IsText(entry.value("name", Json())) || !IsText(entry.value("picture", Json())))
            return fail(field + " needs a name and a picture");
        goods.name = entry["name"].get<std::string>();
        goods.picture = entry["picture"].get<std::string>();
        struct Number {
            const char* name;
            int* value;
            int low, high;
        };
        // A number left out keeps its default of 0. Price starts at 1, so an item that is not sold
        // must omit it; writing 0 is an error.
        for (const Number& n :
             {Number{"start", &goods.start, 0, kMostAmount}, Number{"price", &goods.price, 1, kMostPrice},
              Number{"hunger", &goods.hunger, 0, kMostNeed}, Number{"happy", &goods.happy, 0, kMostNeed},
              Number{"energy", &goods.energy, 0, kMostNeed}}) {
            const auto it = entry.find(n.name);
            if (it == entry.end()) continue;
            if (!IsWhole(*it, n.low, n.high))
                return fail(field + " \"" + n.name + "\" is not a whole number from " + std::to_string(n.low) + " to " +
                            std::to_string(n.high));
            *n.value = it->get<int>();
        }
        if (const auto it = entry.find("fridge"); it != entry.end()) {
            if (!it->is_boolean()) return fail(field + " \"fridge\" is not true or false");
            goods.fridge = it->get<bool>();
        }
        table.items.push_back(std::move(goods));
    }
    // An item is in the fridge unless it says otherwise, so exactly two of the 64 must set
    // "fridge" to false.
    if (table.FridgeItems().size() != kFridgeItems) return fail("the fridge does not list 62 items");

    const Json& aisles = document->value("aisles", Json());
    if (!aisles.is_object() || aisles.size() != kAisles.size()) return fail("\"aisles\" is not the six aisles");
    // Shared by all the aisles, so an item listed in two of them is refused just like one listed
    // twice in the same aisle.
    std::set<std::size_t> sold;
    for (std::size_t a = 0; a < kAisles.size(); ++a) {
        const std::string name(kAisles[a].name);
        const Json& goods = aisles.value(name, Json());
        if (!goods.is_array() || goods.size() != kAisles[a].size)
            return fail(name + " is not a list of " + std::to_string(kAisles[a].size) + " goods");
        for (const Json& field : goods) {
            const auto index = field.is_string() ? PantryIndexOfField(field.get<std::string>()) : std::nullopt;
            if (!index) return fail(name + " lists something that is not an amount");
            if (table.items[*index].price == 0)
                return fail(name + " sells " + field.get<std::string>() + " without a price");
            if (!sold.insert(*index).second) return fail(field.get<std::string>() + " is sold twice");
            table.aisleGoods[a].push_back(*index);
        }
    }
    // The reverse of the price check above. The aisles hold 5 + 4 + 12 + 5 + 10 + 2 = 38 different
    // goods, so exactly 38 items have a price.
    for (std::size_t i = 0; i < table.items.size(); ++i)
        if (table.items[i].price > 0 && !sold.count(i))
            return fail(std::string(kPantryItems[i].field) + " has a price but no aisle");
    return table;
}

}  // namespace tw
