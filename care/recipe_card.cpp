/*
 * Turns the cook button on or off by looking up the card's `operation` among the recipes and
 * checking their ingredients in the inventory.
 */
#include "care/recipe_card.h"

#include "care/inventory.h"
#include "care/recipes.h"
#include "platform/ui/button.h"

namespace tw {

void RecipeCard::Fields(FieldVisitor& f) {
    TW_FIELDS(f, inventory, operation, cookButton);
    f.Computed("canCook", [&] { return CanCook(); });
}

bool RecipeCard::CanCook() const {
    if (!inventory) return false;
    for (const Recipe& recipe : kRecipes) {
        if (recipe.operation != operation) continue;
        for (std::string_view key : recipe.ingredients) {
            // An ingredient the inventory does not know counts as missing. Amounts of 2, 1 and 0
            // give false.
            const int* amount = inventory->AmountOfKey(key);
            if (!amount || *amount <= 0) return false;
        }
        return true;
    }
    return false;
}

void RecipeCard::Refresh() {
    if (cookButton) cookButton->interactable = CanCook();
}

}  // namespace tw
