/*
 * A compile-time table that ties an operation name to the pantry keys its dish uses and makes,
 * with a check that stops the build when a key does not fit the pantry's own list. RecipeCard
 * scans it by operation name and takes the first match, so an operation name must stay unique.
 */
#pragma once
// The cooker's recipes: each takes one of each of three ingredients, in order, and makes one
// of its dish. The operation names are what the recipe book's buttons call.
#include <array>
#include <string_view>

#include "care/pantry_items.h"

namespace tw {

// The views own no text. The table's rows point at string literals, which live as long as the
// program; a row built from a temporary string would dangle.
struct Recipe {
    std::string_view operation;  // "CraftMamadeira"
    std::string_view dish;       // the dish's key
    std::array<std::string_view, 3> ingredients;
};

// The count is written out, so a new row needs it raised: more rows than the count do not compile,
// while fewer would leave blank recipes at the end.
inline constexpr std::array<Recipe, 23> kRecipes{{
    {"CraftMamadeira", "mamadeira", {"leite", "agua", "acucar"}},
    {"CraftSucoDeUva", "sucodeuva", {"uva", "agua", "acucar"}},
    {"CraftSucoDeMorango", "sucodemorango", {"morango", "agua", "acucar"}},
    {"CraftSucoDeLimao", "sucodelimao", {"limao", "agua", "acucar"}},
    {"CraftSucoDeLaranja", "sucodelaranja", {"laranja", "agua", "acucar"}},
    {"CraftHamburguer", "hamburguer", {"pao", "salada", "hamburguermeat"}},
    {"CraftFrangoComQueijo", "frangocomqueijo", {"frango", "queijo", "oleo"}},
    {"CraftFrangoFrito", "frangofrito", {"frango", "sal", "oleo"}},
    {"CraftCornDog", "corndog", {"salsicha", "farinha", "oleo"}},
    {"CraftBatataFrita", "batatafrita", {"batata", "sal", "oleo"}},
    {"CraftCachorroQuente", "cachorroquente", {"pao", "salsicha", "tomate"}},
    {"CraftPipoca", "pipoca", {"milho", "sal", "manteiga"}},
    {"CraftMiojo", "miojo", {"macarrao", "ovo", "agua"}},
    {"CraftSanduiche", "sanduiche", {"pao", "queijo", "salada"}},
    {"CraftSalsichaNoPalito", "salsichanopalito", {"salsicha", "oleo", "sal"}},
    {"CraftTaco", "taco", {"farinha", "salada", "hamburguermeat"}},
    {"CraftBiscoitoChocolate", "biscoitochocolate", {"chocolate", "farinha", "acucar"}},
    {"CraftCupCakeChocolate", "cupcakechocolate", {"chocolate", "farinha", "creme"}},
    {"CraftRosquinhaChocolate", "rosquinhachocolate", {"chocolate", "ovo", "farinha"}},
    {"CraftBiscoito", "biscoito", {"farinha", "ovo", "acucar"}},
    {"CraftRosquinhaCreme", "rosquinhacreme", {"farinha", "ovo", "creme"}},
    {"CraftCupCakeMorango", "cupcakemorango", {"morango", "farinha", "creme"}},
    {"CraftRosquinhaMorango", "rosquinhamorango", {"farinha", "ovo", "morango"}},
}};

// Every recipe names keys the pantry has: a dish made of ingredients.
static_assert([] {
    // For "CraftMiojo" this wants "miojo" to be a Dish and "macarrao", "ovo" and "agua" to be
    // Ingredients. A misspelt key, or a dish listed as an ingredient, makes the lambda return
    // false and the build fail.
    for (const Recipe& recipe : kRecipes) {
        const auto dish = PantryIndexOfKey(recipe.dish);
        if (!dish || kPantryItems[*dish].kind != PantryKind::Dish) return false;
        for (std::string_view ingredient : recipe.ingredients) {
            const auto at = PantryIndexOfKey(ingredient);
            if (!at || kPantryItems[*at].kind != PantryKind::Ingredient) return false;
        }
    }
    return true;
}());

}  // namespace tw
