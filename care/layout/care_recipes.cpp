/*
 * Builds the recipe book as a pop-up window: a card for each recipe, spread over three pages, with
 * numbered tabs that turn them. BuildCareRecipeBook puts CraftRecipes on the window first, because
 * RecipeCardAt binds each cook button to that component. The pages come next, since the cards are
 * placed on them and each tab points at all three. Cards, badges and cooker share the inventory in
 * CareParts, so that pointer, the canvas and the open map must be set before the call.
 */
#include <array>
#include <string>

#include "care/layout/care_parts.h"
#include "care/layout/food_pieces.h"
#include "care/change_craft_pages.h"
#include "care/craft_recipes.h"
#include "care/inventory.h"
#include "care/open_map.h"
#include "care/pantry_table.h"
#include "care/recipe_card.h"
#include "care/recipes.h"
#include "localisation/scene_texts.h"
#include "platform/anim/particle_system.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/layout/shell_objects.h"
#include "shell/shell_ui_kit.h"
#include "shell/timed_destroy.h"

namespace tw {

namespace {

// Three pages of 8 cards hold 24 recipes; a longer kRecipes would index past the page array.
// ChangeCraftPages is given one page to show and two to hide, so a fourth page needs a further
// field there too.
constexpr int kPages = 3;

// The puff of steam over a cooked dish.
SceneObject& CookingEffect(Application& app) {
    SceneObject& puff = app.CreateTemplate("CookPuff");
    puff.AddRect().sizeDelta = {200, 200};
    auto& steam = puff.AddComponent<ParticleSystem>();
    steam.sprite = PackSprite(app, "Care/CookPuff.png");
    steam.loop = false;
    steam.duration = 0.3f;
    // With no steady rate, the burst of 14 is the whole puff; the 0.9 s lifetime lets it outlast
    // the 0.3 s duration.
    steam.rateOverTime = 0;
    steam.burstCount = 14;
    steam.startLifetime = 0.9f;
    steam.startSpeed = 0.45f;
    steam.startSize = 0.1f;
    steam.gravity = -0.35f;  // steam rises
    steam.startColor = Color{1, 1, 1, 0.95f};
    steam.unscaledTime = true;
    puff.AddComponent<DestroyParticleOverTime>();
    return puff;
}

void RecipeCardAt(SceneObject& page, CareParts& parts, CraftRecipes& cooker, const Recipe& recipe, Vec2 at) {
    Application& app = page.app();
    const PantryTable& table = PantryTableFor(app);
    const Vec2 size = FoodLayout::kRecipeCard;
    SceneObject& card = UiRect(page, std::string(recipe.operation), at, size);
    AddImage(card, PanelSprite(app, size, 40), {1, 1, 1, 0.92f});
    // The index is used without a check, so the keys of a recipe, both dish and ingredients, must
    // name pantry items.
    const std::size_t dish = *PantryIndexOfKey(recipe.dish);
    // With an empty table the card has no picture, badge or name, and the ingredient loop stops at
    // once, but the cook button and RecipeCard are still made.
    const PantryGoods* goods = table.empty() ? nullptr : &table.items[dish];
    if (goods) {
        FoodPicture(card, "Dish", *goods, {-118, 30}, {140, 140});
        AmountBadge(card, *parts.inventory, dish, nullptr, {-52, 90});
        MakeLabel(card, "Name", goods->name, {-112, -84}, {190, 64}, 28, TextAnchor::MiddleCenter, ShellColours::kInk,
                  FontStyle::Bold);
    }
    for (std::size_t i = 0; i < recipe.ingredients.size(); ++i) {
        const std::size_t ingredient = *PantryIndexOfKey(recipe.ingredients[i]);
        if (table.empty()) break;
        // Ingredients run to the right in steps of 82, at x = 30, 112, 194; slots are 80 wide,
        // which leaves 2 units between them.
        const Vec2 spot{30 + static_cast<float>(i) * 82, 52};
        SceneObject& slot = UiRect(card, "Ingredient" + std::to_string(i + 1), spot, {80, 80});
        Image& picture = FoodPicture(slot, "Picture", table.items[ingredient], {0, 0}, {76, 76});
        // The slot hands over its picture so that it greys when the ingredient runs out; the dish
        // above passes null and keeps its colours.
        AmountBadge(slot, *parts.inventory, ingredient, &picture, {28, -30}, 40);
    }
    Button& cook =
        MakePillButton(card, "Cook", SceneText(app, "care_cook_TEXT"), {108, -74}, {210, 84}, "UI/ButtonMint.png");
    // Bound by name, not by member pointer: the recipe's operation must match one registered for
    // CraftRecipes. RecipeCard below gets the same name, so button and card refer to one recipe.
    cook.onClick.AddPersistentCall(cooker, "CraftRecipes." + std::string(recipe.operation));
    auto& check = card.AddComponent<RecipeCard>();
    check.inventory = parts.inventory;
    check.operation = std::string(recipe.operation);
    check.cookButton = &cook;
}

}  // namespace

void BuildCareRecipeBook(CareParts& parts) {
    Application& app = parts.ui->app();
    const Vec2 size = FoodLayout::kBookSize;
    PopUpWindow window = BuildPopUpWindow(*parts.ui, "CraftUI", size, SceneText(app, "care_recipes_TEXT"));
    SceneObject& book = UiStretch(*window.panel, "Book", 26);
    AddImage(book, PackSprite(app, "Care/RecipeBook.png")).raycastTarget = false;
    // Moved behind the panel's existing children, so the book's picture does not cover the title
    // or the close button.
    book.SetAsFirstSibling();

    auto& cooker = window.window->AddComponent<CraftRecipes>();
    cooker.inventory = parts.inventory;
    cooker.particle = &CookingEffect(app);

    std::array<SceneObject*, kPages> pages{};
    const Vec2 card = FoodLayout::kRecipeCard;
    for (int p = 0; p < kPages; ++p) pages[p] = &UiStretch(*window.panel, "Page" + std::to_string(p + 1));
    for (std::size_t r = 0; r < kRecipes.size(); ++r) {
        // Example: recipe 11 goes to page index 1 as onPage 3, an odd number and so the right
        // column, in row 1. That gives x = 215 + 12 = 227 and y = 450 - 292 = 158.
        const int onPage = static_cast<int>(r) % FoodLayout::kRecipesPerPage;
        const Vec2 at{(onPage % 2 == 0 ? -1.0f : 1.0f) * (card.x / 2 + 12), 450 - (onPage / 2) * (card.y + 12)};
        RecipeCardAt(*pages[r / FoodLayout::kRecipesPerPage], parts, cooker, kRecipes[r], at);
    }
    for (int p = 0; p < kPages; ++p) {
        Button& tab = MakePillButton(*window.panel, "PageButton" + std::to_string(p + 1), std::to_string(p + 1),
                                     {(p - 1) * 170.0f, -size.y / 2 + 80}, {150, 96}, "UI/ButtonLilac.png");
        SceneObject& mark = UiStretch(tab.object(), "Open");  // the page open
        AddImage(mark, PillSprite(parts.ui->app(), "UI/ButtonLemon.png", {150, 96})).raycastTarget = false;
        mark.SetAsFirstSibling();  // under the page's number
        auto& turn = tab.object().AddComponent<ChangeCraftPages>();
        turn.mark = &mark;
        turn.pageToShow = pages[p];
        // The modulo picks the two other pages: tab 0 hides 1 and 2, tab 1 hides 2 and 0, tab 2
        // hides 0 and 1.
        turn.pageToHide = pages[(p + 1) % kPages];
        turn.pageToHide2 = pages[(p + 2) % kPages];
        tab.onClick.AddPersistentCall(turn, &ChangeCraftPages::ChangePages);
        // The book starts with just its first page active, matching the state a press on tab 1 is
        // wired to produce.
        if (p > 0) pages[p]->SetActive(false);
    }

    OpenMap& map = *parts.openMap;
    map.craftUI = window.window;
    // The map may lack a crafting button, or its object a Button; the book is then built and
    // stored in craftUI, but no click is bound to open it.
    if (Button* stove = map.craftingButton ? map.craftingButton->GetComponent<Button>() : nullptr)
        OpenOnClick(*stove, *window.window);
}

}  // namespace tw
