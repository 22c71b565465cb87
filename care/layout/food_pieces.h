#pragma once
// What the fridge, the store and the recipe book draw alike: a food's picture and the badge
// with how many the pantry holds. Sizes in canvas reference units.
#include <cstddef>
#include <string>

#include "platform/core/math.h"

namespace tw {

class Button;
class Image;
class Inventory;
class PantryAmountLabel;
class SceneObject;
struct PantryGoods;

struct FoodLayout {
    // The fridge: a drawer over the bottom of the kitchen, clear of the baby's mouth.
    static constexpr Vec2 kFridgeSize{1060, 600};
    static constexpr Vec2 kFridgePosition{0, -650};
    static constexpr Vec2 kFridgeTile{160, 190};
    static constexpr float kFridgeRows = 2;
    // The store's shelf: cards three across.
    static constexpr Vec2 kStoreSize{1000, 1700};
    static constexpr Vec2 kGoodsCard{290, 360};
    static constexpr float kGoodsColumns = 3;
    // The recipe book: cards two across, four down, on three pages.
    static constexpr Vec2 kBookSize{980, 1500};
    static constexpr Vec2 kRecipeCard{430, 280};
    static constexpr int kRecipesPerPage = 8;
    static constexpr float kBadge = 58;
};

// The food's picture, read from the pack when first shown.
Image& FoodPicture(SceneObject& parent, const std::string& name, const PantryGoods& goods, Vec2 at, Vec2 size);
// A round badge at `at` with the pantry's amount of item `index`, greying `picture` at none.
PantryAmountLabel& AmountBadge(SceneObject& parent, Inventory& inventory, std::size_t index, Image* picture, Vec2 at,
                               float diameter = FoodLayout::kBadge);
// Hides `object` when the button is pressed.
void HideOnClick(Button& button, SceneObject& object);

}  // namespace tw
