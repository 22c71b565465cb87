#pragma once
// The stove: cooking one of the recipes (recipes.h) takes its three ingredients from the
// pantry in order and adds one of its dish, with a puff of steam where the finger is. A
// missing ingredient stops the cooking there; what was taken before it stays taken.
#include <string>
#include <string_view>

#include "platform/core/runtime.h"

namespace tw {

class Inventory;

class CraftRecipes : public ComponentOf<CraftRecipes> {
public:
    static constexpr const char* kTypeName = "CraftRecipes";
    static void RegisterOperations(OperationRegistry& r);
    void Fields(FieldVisitor& f) override;

    // Takes one of an ingredient; false when the key reaches no amount or none is left.
    bool ItemCheckAmmount(std::string key);
    void Crafting(std::string dish, std::string first, std::string second, std::string third);
    // The recipe of that operation ("CraftMiojo"); false for none.
    bool Cook(std::string_view operation);

    Ref<Inventory> inventory;
    Ref<SceneObject> particle;  // the cooking effect's template

private:
    void Puff();
};

}  // namespace tw
