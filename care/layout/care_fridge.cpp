/*
 * Builds the fridge drawer, hidden at first, and wires it to the inventory. Each food the pantry
 * table lists for the fridge becomes a tile template in the inventory's items, along with the grid
 * they belong in. A tile pairs a still picture with a hidden dish that carries the food's values
 * and knows the mouth. A click on either fridge door shows the drawer and then has the inventory
 * lay out its items. The inventory, tamago, mouth and open map must therefore be in `parts`
 * beforehand.
 */
#include <cmath>
#include <string>

#include "care/layout/care_parts.h"
#include "care/layout/food_pieces.h"
#include "care/consume_food.h"
#include "care/fridge_item.h"
#include "care/inventory.h"
#include "care/open_map.h"
#include "care/pantry_table.h"
#include "care/tamago.h"
#include "dressup/layout/scroll_view.h"
#include "localisation/scene_texts.h"
#include "platform/core/application.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "shell/layout/shell_objects.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

// Cuts as many characters as the suffix has, without comparing them, so the field must end in it:
// "milkAmmount" gives "milk".
std::string ShortName(std::string_view field) {
    constexpr std::string_view kSuffix = "Ammount";
    return std::string(field.substr(0, field.size() - kSuffix.size()));
}

// One tile of the fridge: the food, its name and amount, and the dish the finger takes out.
SceneObject& FridgeTile(CareParts& parts, SceneObject& carriedLayer, std::size_t index, const PantryGoods& goods) {
    Application& app = parts.ui->app();
    const Vec2 size = FoodLayout::kFridgeTile;
    SceneObject& tile = app.CreateTemplate(ShortName(kPantryItems[index].field));
    tile.AddRect().sizeDelta = size;
    AddImage(tile, PanelSprite(app, size, 40), {1, 1, 1, 0.9f});
    auto& item = tile.AddComponent<FridgeItem>();
    item.inventory = parts.inventory;
    // The inventory key is the full field name; only the template's own name is shortened.
    item.item = std::string(kPantryItems[index].field);
    item.dragLayer = &carriedLayer;

    Image& picture = FoodPicture(tile, "Picture", goods, {0, 18}, {124, 124});
    MakeLabel(tile, "Name", goods.name, {0, -68}, {size.x - 12, 44}, 24).raycastTarget = false;
    AmountBadge(tile, *parts.inventory, index, &picture, {size.x / 2 - 26, size.y / 2 - 24});

    // The dish lies on the same spot as the still picture, slightly larger, and stays inactive
    // until the tile's FridgeItem needs it.
    Image& dishPicture = FoodPicture(tile, "Dish", goods, {0, 18}, {140, 140});
    SceneObject& dish = dishPicture.object();
    dishPicture.raycastTarget = true;
    // The collider is smaller than the 140-unit picture, leaving 30 units on each side that do not
    // count as touching the mouth.
    dish.AddComponent<BoxCollider2D>().size = {80, 80};
    auto& meal = dish.AddComponent<ConsumeFood>();
    meal.tamago = parts.tamago;
    meal.hungryAmmount = goods.hunger;
    meal.happyAmmount = goods.happy;
    meal.energyAmmount = goods.energy;
    meal.mouthCollider = parts.mouth;
    meal.inventory = parts.inventory;
    meal.item = item.item;
    dish.SetActive(false);
    item.dish = &dish;
    return tile;
}

}  // namespace

void BuildCareFridge(CareParts& parts) {
    Application& app = parts.ui->app();
    Inventory& inventory = *parts.inventory;
    const PantryTable& table = PantryTableFor(app);
    const Vec2 size = FoodLayout::kFridgeSize;

    SceneObject& drawer = UiRect(*parts.ui, "Fridge", FoodLayout::kFridgePosition, size);
    AddImage(drawer, SlicedPackSprite(app, "UI/PanelSky.png", size, 40));
    MakeLabel(drawer, "Title", SceneText(app, "care_fridge_TEXT"), {-300, size.y / 2 - 62}, {380, 80}, 54,
              TextAnchor::MiddleLeft, ShellColours::kTitle, FontStyle::Bold);
    MakeLabel(drawer, "Hint", SceneText(app, "care_fridgeHint_TEXT"), {90, size.y / 2 - 62}, {560, 70}, 32,
              TextAnchor::MiddleLeft);
    Button& close = MakeIconButton(drawer, "Close", "UI/Icons/Close.png", {size.x / 2 - 60, size.y / 2 - 60}, 110);
    close.onClick.AddPersistentCall(inventory, &Inventory::CloseFridge);
    parts.fridgeClose = &close;
    HideOnClick(close, drawer);

    // The 40 units beyond the tiles leave room for the grid's padding and the 12-unit gaps between
    // rows.
    const Vec2 listSize{size.x - 50, FoodLayout::kFridgeRows * FoodLayout::kFridgeTile.y + 40};
    const Vec2 listTop{0, size.y / 2 - 118};
    // The fridge's shelves behind the list, the header above them on the door's colour.
    AddImage(UiRect(drawer, "Inside", {listTop.x, listTop.y - listSize.y / 2}, listSize + Vec2{10, 10}),
             PackSprite(app, "Care/FridgeInside.png"))
        .raycastTarget = false;
    ScrollView list = MakeScrollView(drawer, "Scroll", listTop, listSize, true);
    // `listTop` is measured from the drawer's middle, so the view has to be anchored there.
    list.view->rect()->anchorMin = list.view->rect()->anchorMax = {0.5f, 0.5f};
    RectTransform& content = *list.content->rect();
    // The content spans the view's height and starts with no width at its left edge; the fitter
    // below then widens it to the right.
    content.anchorMin = {0, 0};
    content.anchorMax = {0, 1};
    content.pivot = {0, 0.5f};
    content.sizeDelta = {0, 0};
    const std::vector<std::size_t> listed = table.FridgeItems();
    auto& grid = list.content->AddComponent<GridLayoutGroup>();
    grid.cellSize = FoodLayout::kFridgeTile;
    grid.cellSpacing = {12, 12};
    grid.padding = {14, 14, 14, 0};
    // This is the number of columns, rounded up so a part-filled one still counts: 7 foods in 2
    // rows need 4. The float cast keeps the fraction, and an empty list still gets one column.
    grid.constraintCount =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(listed.size()) / FoodLayout::kFridgeRows)));
    auto& fit = list.content->AddComponent<ContentSizeFitter>();
    fit.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit.verticalFit = ContentSizeFitter::FitMode::Unconstrained;
    list.scroll->content = list.content;
    inventory.itemsPlace = list.content;
    inventory.mouthCollider = parts.mouth;

    // A dish being carried is drawn over the fridge and everything else of the room.
    SceneObject& carried = UiStretch(*parts.ui, "CarriedFood");
    // `index` is a place in the pantry table, not in `listed`; the tile uses it for the field name
    // and the amount as well, so those tables must share one order.
    for (std::size_t index : listed)
        inventory.items.emplace_back(&FridgeTile(parts, carried, index, table.items[index]));

    drawer.SetActive(false);
    OpenMap& map = *parts.openMap;
    map.freezerUI = &drawer;
    for (SceneObject* door : {map.freezerButton1.get(), map.freezerButton2.get()}) {
        Button* button = door ? door->GetComponent<Button>() : nullptr;
        if (!button) continue;
        OpenOnClick(*button, drawer);
        button->onClick.AddPersistentCall(inventory, &Inventory::InstatiateItemsInInventory);
    }
}

}  // namespace tw
