#pragma once
// The built-in table of new pieces (data/new_outfits.json): list name ("Coat", "BabyCoat")
// and piece number, one record per piece. Read once per application.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Application;

// The 19 doll lists (every category but Eyebrows); the pet's carry the prefix "Baby".
inline constexpr std::array<std::string_view, 19> kNewOutfitCategories = {
    "BackHair", "Blush", "Body", "Coat", "Eyes", "FaceProp", "FullOutfit", "Glasses", "Hair", "Head",
    "Mouth", "Neck", "Outfit", "Pants", "PropHair", "Shirt", "Shoes", "Socks", "Tail"};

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
