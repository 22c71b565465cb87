#pragma once
// The built-in table of new pieces (data/new_outfits.json): list name ("Coat", "BabyCoat")
// and piece number, one record per piece. Read once per application.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/clothing_categories.h"

namespace tw {

class Application;

// The 19 doll lists (every category but Eyebrows), in enumeration order; the pet's carry the
// prefix "Baby".
inline constexpr std::size_t kNewOutfitCategoryCount = [] {
    std::size_t count = 0;
    for (const ClothingCategory& category : kClothingCategories) count += category.marksNew ? 1 : 0;
    return count;
}();
inline constexpr auto kNewOutfitCategories = [] {
    std::array<std::string_view, kNewOutfitCategoryCount> names{};
    std::size_t next = 0;
    for (const ClothingCategory& category : kClothingCategories)
        if (category.marksNew) names[next++] = category.name;
    return names;
}();

// One of the 38 list names: a category above, or "Baby" and one of them.
bool IsNewOutfitListName(std::string_view name);

struct NewOutfitTableRecord {
    std::string list;
    int id = 0;
};

struct NewOutfitTable {
    static constexpr const char* kFile = "new_outfits.json";

    std::vector<NewOutfitTableRecord> records;

    // nullopt with a reason when the text is not a table of the expected shape.
    static std::optional<NewOutfitTable> Parse(std::string_view json, std::string* error);
};

// The table of this application, read from its data folder on first use. A missing or broken
// table is logged as an error and reads as empty (nothing is marked new).
const NewOutfitTable& NewOutfitTableFor(Application& app);

}  // namespace tw
