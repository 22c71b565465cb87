#pragma once
// A recipe of the book: its cook button can be pressed only while the pantry has all three
// ingredients, so a tap never spends some of them for nothing.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class Button;
class Inventory;

class RecipeCard : public ComponentOf<RecipeCard> {
public:
    static constexpr const char* kTypeName = "RecipeCard";
    void Fields(FieldVisitor& f) override;
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

    bool CanCook() const;

    Ref<Inventory> inventory;
    std::string operation;  // the cooker's ("CraftMiojo")
    Ref<Button> cookButton;

private:
    void Refresh();
};

}  // namespace tw
