#pragma once
// The pantry's tuning (data/pantry.json): for each of the 64 amounts its name and picture,
// the starting pantry of a new baby, what eating it does, and for the goods of the grocery
// store their price in birdlets and their aisle. The fridge lists the items it holds.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "care/pantry_items.h"

namespace tw {

class Application;

struct PantryGoods {
    std::string name;     // as the player reads it
    std::string picture;  // pack address
    int start = 0;        // a new baby's pantry
    int price = 0;        // birdlets; 0: not sold
    int hunger = 0, happy = 0, energy = 0;
    bool fridge = true;  // listed in the fridge
};

struct PantryTable {
    static constexpr const char* kFile = "pantry.json";
    static constexpr const char* kWhat = "Pantry table";
    // The store's aisles with their number of goods.
    struct Aisle {
        std::string_view name;
        std::size_t size;
    };
    static constexpr std::array<Aisle, 6> kAisles{
        {{"Bebidas", 5}, {"Carnes", 4}, {"Hortifruti", 12}, {"Laticinios", 5}, {"Mercearia", 10}, {"Padaria", 2}}};
    static constexpr std::size_t kFridgeItems = 62;

    std::vector<PantryGoods> items;                                   // by the amounts' order; empty: no table
    std::array<std::vector<std::size_t>, kAisles.size()> aisleGoods;  // indices of items

    bool empty() const { return items.empty(); }
    std::vector<std::size_t> FridgeItems() const;

    // nullopt with a reason unless every amount has its entry and every aisle its goods.
    static std::optional<PantryTable> Parse(std::string_view json, std::string* error);
};

const PantryTable& PantryTableFor(Application& app);

}  // namespace tw
