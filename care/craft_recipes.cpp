/*
 * Turns pantry ingredients into dishes. Each recipe is registered as an operation that leads
 * through Cook to Crafting, which takes three ingredients with ItemCheckAmmount, adds the dish to
 * the inventory and ends with a particle puff.
 */
#include "care/craft_recipes.h"

#include "care/inventory.h"
#include "care/recipes.h"
#include "platform/core/application.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace tw {

void CraftRecipes::RegisterOperations(OperationRegistry& r) {
    r.Add("ItemCheckAmmount", &CraftRecipes::ItemCheckAmmount);
    r.Add("Crafting", &CraftRecipes::Crafting);
    for (const Recipe& recipe : kRecipes) {
        const std::string_view operation = recipe.operation;
        // The lambda keeps its recipe's operation name, so one Cook serves all recipes; a target
        // of another type is ignored.
        r.AddInvoker(operation, {}, [operation](Component& target, const std::vector<OpValue>&) {
            if (auto* cooker = dynamic_cast<CraftRecipes*>(&target)) cooker->Cook(operation);
            return OpValue{};
        });
    }
}

void CraftRecipes::Fields(FieldVisitor& f) {
    TW_FIELDS(f, inventory, particle);
}

// Not just a check: success also takes one from the amount. An unknown key or a missing inventory
// counts as none left.
bool CraftRecipes::ItemCheckAmmount(std::string key) {
    int* amount = inventory ? inventory->AmountOfKey(key) : nullptr;
    if (!amount || *amount <= 0) return false;
    --*amount;
    return true;
}

void CraftRecipes::Crafting(std::string dish, std::string first, std::string second, std::string third) {
    // A key listed twice is taken twice, so it needs two in stock.
    for (const std::string* key : {&first, &second, &third}) {
        if (!ItemCheckAmmount(*key)) {
            log().Info("Vc n tem " + *key + " suficiente");
            return;
        }
    }
    if (int* amount = inventory ? inventory->AmountOfKey(dish) : nullptr) inventory->AddOne(*amount);
    Puff();
}

bool CraftRecipes::Cook(std::string_view operation) {
    for (const Recipe& recipe : kRecipes) {
        if (recipe.operation != operation) continue;
        Crafting(std::string(recipe.dish), std::string(recipe.ingredients[0]), std::string(recipe.ingredients[1]),
                 std::string(recipe.ingredients[2]));
        // True means the recipe exists, not that the ingredients sufficed.
        return true;
    }
    return false;
}

void CraftRecipes::Puff() {
    if (!particle) return;
    Camera* camera = Camera::Main(app());
    const Vec2 pointer = app().State<Input>().mousePosition();
    Vec3 at = camera ? camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}) : object().WorldPosition();
    // Puts the effect on the z = 0 plane, whichever position was used.
    at.z = 0;
    app().Instantiate(*particle, &object(), at, {0, 0, 0});
}

}  // namespace tw
