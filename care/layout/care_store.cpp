/*
 * Builds the grocery store window: the grocer with his speech, a row of aisle tabs, a scrolling
 * shelf and a card template for each good on sale. BuildCareStore puts FoodStore on the window
 * first, because tabs, cards and the close button bind their clicks to it or keep a pointer to it.
 * The cards are sorted into one list per aisle on that FoodStore and are not placed on the shelf
 * here; a tab's click runs the store operation for its aisle. Prices and pictures come from the
 * pantry table, amounts from the shared inventory.
 */
#include <array>
#include <string>

#include "care/animate_text.h"
#include "care/layout/care_parts.h"
#include "care/layout/food_pieces.h"
#include "care/food_store.h"
#include "care/grocery_good.h"
#include "care/inventory.h"
#include "care/pantry_table.h"
#include "dressup/layout/scroll_view.h"
#include "localisation/scene_texts.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "shell/layout/shell_objects.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

// The aisles in the order of their tabs, with their operation and caption.
struct AisleTab {
    // Serves as the prefix of the tab object's name and as the file name of its icon under
    // Care/Aisles, so renaming an aisle means renaming its picture.
    std::string_view name;
    void (FoodStore::*operation)();
    const char* caption;
};
// The position in this array sets both the tab's place in the row and the index of its mark in
// FoodStore::aisleMarks.
constexpr std::array<AisleTab, 6> kAisleTabs{{
    {"Padaria", &FoodStore::InstantiatePadaria, "care_aislePadaria_TEXT"},
    {"Bebidas", &FoodStore::InstantiateBebidas, "care_aisleBebidas_TEXT"},
    {"Carnes", &FoodStore::InstantiateCarnes, "care_aisleCarnes_TEXT"},
    {"Hortifruti", &FoodStore::InstantiateHortifruti, "care_aisleHortifruti_TEXT"},
    {"Laticinios", &FoodStore::InstantiateLaticinios, "care_aisleLaticinios_TEXT"},
    {"Mercearia", &FoodStore::InstantiateMercearia, "care_aisleMercearia_TEXT"},
}};

// Returns the store's own list, so the caller fills it in place. A name that matches none of the
// five tests ends up in Padaria, so a new aisle needs its own line here.
std::vector<Ref<SceneObject>>& AisleList(FoodStore& store, std::string_view name) {
    if (name == "Bebidas") return store.Bebidas;
    if (name == "Carnes") return store.Carnes;
    if (name == "Hortifruti") return store.Hortifruti;
    if (name == "Laticinios") return store.Laticinios;
    if (name == "Mercearia") return store.Mercearia;
    return store.Padaria;
}

// A good on the shelf: a card to tap, with its price and how many the fridge has.
SceneObject& GoodsCard(CareParts& parts, FoodStore& store, std::size_t index, const PantryGoods& goods) {
    Application& app = parts.ui->app();
    const Vec2 size = FoodLayout::kGoodsCard;
    std::string name(kPantryItems[index].field);
    // The template is named after the item's field without its last 7 characters: a field of 12
    // characters keeps 5. GroceryGood::item below keeps the full field name.
    SceneObject& card = app.CreateTemplate(name.substr(0, name.size() - 7));
    card.AddRect().sizeDelta = size;
    Image& back = AddImage(card, PanelSprite(app, size, 40));
    auto& button = card.AddComponent<Button>();
    button.targetGraphic = &back;
    auto& good = card.AddComponent<GroceryGood>();
    good.store = &store;
    good.inventory = parts.inventory;
    good.item = std::string(kPantryItems[index].field);
    // The same goods.price feeds the component and the label further down. Both are set once, when
    // the card is built, so a later change of price has to reach both.
    good.price = goods.price;
    button.onClick.AddPersistentCall(good, &GroceryGood::Buy);

    FoodPicture(card, "Picture", goods, {0, 58}, {180, 180});
    // On a card of 290 by 360 this comes to {105, 140}. The null picture means the food is not
    // greyed when the pantry has none, unlike a recipe's ingredients.
    AmountBadge(card, *parts.inventory, index, nullptr, {size.x / 2 - 40, size.y / 2 - 40});
    MakeLabel(card, "Name", goods.name, {0, -62}, {size.x - 24, 56}, 32, TextAnchor::MiddleCenter, ShellColours::kInk,
              FontStyle::Bold)
        .raycastTarget = false;
    // The pictures and texts laid over the card take no raycasts, so a tap on the price or the
    // name still lands on the card's back, the button's target.
    SceneObject& price = UiRect(card, "Price", {0, -128}, {200, 72});
    AddImage(price, PillSprite(app, "UI/ButtonMint.png", {200, 72})).raycastTarget = false;
    Image& bird = AddImage(UiRect(price, "BirdletIcon", {-50, 2}, {52, 52}), PackSprite(app, "UI/Birdlet.png"));
    bird.preserveAspect = true;
    bird.raycastTarget = false;
    MakeLabel(price, "Text", std::to_string(goods.price), {30, 2}, {110, 64}, 40, TextAnchor::MiddleLeft,
              ShellColours::kInk, FontStyle::Bold)
        .raycastTarget = false;
    return card;
}

// The grocer and his speech bubble, at the top of the store.
AnimateText& Grocer(SceneObject& panel) {
    Application& app = panel.app();
    SceneObject& grocer = UiRect(panel, "Shopkeeper", {-300, 500}, {330, 380});
    Image& face = AddImage(grocer, PackSprite(app, "Care/Shopkeeper.png"));
    face.preserveAspect = true;
    // The happy face covers the normal one at the same size and starts hidden; AnimateText gets it
    // as happyPicture. It takes no raycasts, so the face beneath stays the target for taps.
    SceneObject& happy = UiStretch(grocer, "Happy");
    Image& delighted = AddImage(happy, PackSprite(app, "Care/ShopkeeperHappy.png"));
    delighted.preserveAspect = true;
    delighted.raycastTarget = false;
    happy.SetActive(false);
    // He stands behind his counter, which runs across the window from edge to edge.
    SceneObject& counter = UiRect(panel, "Counter", {0, 300}, {FoodLayout::kStoreSize.x - 30, 90});
    // The counter is created after the grocer and so drawn over him: its top edge is at 300 + 45 =
    // 345, his frame's bottom at 500 - 190 = 310, an overlap of 35 units.
    AddImage(counter, PackSprite(app, "Care/StoreCounter.png")).raycastTarget = false;

    SceneObject& bubble = UiRect(panel, "Speech", {160, 330}, {560, 200});
    AddImage(bubble, SlicedPackSprite(app, "UI/PanelSky.png", {560, 200}, 40)).raycastTarget = false;
    Text& line = AddLabel(UiStretch(bubble, "Text", 26), "", 40);
    line.raycastTarget = false;
    AudioSource& sound = AddPackSound(line.object(), "Sounds/Type.wav");
    sound.volume = 0.5f;
    // The speech component sits on the text's own object, next to its sound. BuildCareStore passes
    // that object on as BuySettings, so moving the component elsewhere changes what the store
    // receives.
    auto& speech = line.object().AddComponent<AnimateText>();
    speech.happyPicture = &happy;
    speech.typeSound1 = &sound;

    auto& tap = grocer.AddComponent<Button>();
    tap.targetGraphic = &face;
    tap.onClick.AddPersistentCall(speech, &AnimateText::MustacheText);
    return speech;
}

}  // namespace

void BuildCareStore(CareParts& parts) {
    Application& app = parts.ui->app();
    const PantryTable& table = PantryTableFor(app);
    const Vec2 size = FoodLayout::kStoreSize;
    PopUpWindow window = BuildPopUpWindow(*parts.ui, "Lojinha", size, SceneText(app, "care_store_TEXT"));
    SceneObject& panel = *window.panel;
    // Made before the tabs and cards, which need its address for their clicks, and published in
    // CareParts for the other builders.
    auto& store = window.window->AddComponent<FoodStore>();
    parts.foodStore = &store;
    store.lojinha = window.window;
    store.moneyPlace = parts.wallet;
    store.normalPlace = parts.walletPlace;
    AudioSource& till = AddPackSound(*window.window, "Sounds/Till.wav");
    store.audioSource = &till;
    store.BuySettings = &Grocer(panel).object();
    window.closeButton->onClick.AddPersistentCall(store, &FoodStore::CloseMarket);

    for (std::size_t i = 0; i < kAisleTabs.size(); ++i) {
        const AisleTab& aisle = kAisleTabs[i];
        // Six tabs, 150 wide and 160 apart, stand at x = -400, -240, -80, 80, 240 and 400, with
        // gaps of 10.
        SceneObject& tab = UiRect(panel, std::string(aisle.name) + "Button", {-400 + 160.0f * i, 150}, {150, 170});
        Image& back = AddImage(tab, SlicedPackSprite(app, "UI/PanelLilac.png", {150, 170}, 40));
        // Created before the icon and the caption, so that the mark is drawn over the tab's back
        // but under both of them.
        SceneObject& mark = UiStretch(tab, "Open");  // the aisle listed
        AddImage(mark, SlicedPackSprite(app, "UI/ButtonLemon.png", {150, 170}, 40)).raycastTarget = false;
        mark.SetActive(false);
        // Appended while hidden, in tab order, so that a mark's index equals its aisle's index in
        // kAisleTabs.
        store.aisleMarks.emplace_back(&mark);
        Image& icon = AddImage(UiRect(tab, "Icon", {0, 22}, {112, 112}),
                               PackSprite(app, "Care/Aisles/" + std::string(aisle.name) + ".png"));
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        MakeLabel(tab, "Text", SceneText(app, aisle.caption), {0, -58}, {146, 46}, 26, TextAnchor::MiddleCenter,
                  ShellColours::kInk, FontStyle::Bold)
            .raycastTarget = false;
        auto& button = tab.AddComponent<Button>();
        button.targetGraphic = &back;
        AddClickSound(button);
        button.onClick.AddPersistentCall(store, aisle.operation);
    }

    const Vec2 shelfSize{size.x - 60, 860};
    ScrollView shelf = MakeScrollView(panel, "Shelf", {0, 50}, shelfSize, false);
    shelf.view->rect()->anchorMin = shelf.view->rect()->anchorMax = {0.5f, 0.5f};
    RectTransform& content = *shelf.content->rect();
    // Anchored to the top edge and stretched across with its pivot at the top, the content takes
    // the view's width and grows downwards as rows are added.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    auto& grid = shelf.content->AddComponent<GridLayoutGroup>();
    grid.cellSize = FoodLayout::kGoodsCard;
    grid.cellSpacing = {14, 14};
    grid.constraintCount = static_cast<int>(FoodLayout::kGoodsColumns);
    // Three cards have only two gaps between them, hence the final - 14: 3 * 304 - 14 = 898. On a
    // shelf 940 wide, the first padding is (940 - 898) / 2 = 21, which centres the columns.
    const float across = FoodLayout::kGoodsColumns * (FoodLayout::kGoodsCard.x + 14) - 14;
    grid.padding = {(shelfSize.x - across) / 2, 0, 10, 20};
    shelf.content->AddComponent<ContentSizeFitter>();
    shelf.scroll->content = shelf.content;
    store.itemsPlace = shelf.content;

    // With an empty pantry table no cards are made and the aisle lists stay as they are; the
    // window, tabs and grocer are still built.
    if (!table.empty())
        for (std::size_t a = 0; a < PantryTable::kAisles.size(); ++a) {
            // Lists are matched by aisle name, so the table's aisles need not be in the same order
            // as the tabs.
            auto& list = AisleList(store, PantryTable::kAisles[a].name);
            list.clear();
            // One index is used for table.items and, inside GoodsCard, for kPantryItems, so the
            // two must keep the same order.
            for (std::size_t index : table.aisleGoods[a])
                list.emplace_back(&GoodsCard(parts, store, index, table.items[index]));
        }
}

}  // namespace tw
