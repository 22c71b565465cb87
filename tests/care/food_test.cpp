// The grocery store, the fridge and the recipe book in the real "Care" scene, through the
// pointer: buying with birdlets, the grocer's lines, carrying a dish from the fridge to the
// baby, cooking from three ingredients, and the pantry remembered with the baby.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "care/animate_text.h"
#include "care/care_slots.h"
#include "care/craft_recipes.h"
#include "care/food_store.h"
#include "care/inventory.h"
#include "care/open_map.h"
#include "care/pantry_table.h"
#include "care/recipe_card.h"
#include "care/tamago.h"
#include "platform/render/camera.h"
#include "platform/render/png_codec.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "support/care_fixture.h"
#include "support/screen_box.h"

namespace tw::test {
namespace {

// Plays the kitchen and the shop as a player would and compares the screen with the stored state
// behind it. Tests set amounts directly in the live Inventory by field name, act on scene objects
// found by path, then read back amounts, texts and active flags. The Kitchen fixture opens the
// scene; Store extends it by going through the map to the shop, so its tests begin while the
// grocer is still typing. Frames must be stepped between an action and some of its results. The
// last test runs without a fixture, since it restarts the game halfway.
constexpr const char* kFridgeList = "Canvas/UI/Fridge/Scroll/Viewport/Content";
constexpr const char* kShelf = "Canvas/UI/Lojinha/Panel/Shelf/Viewport/Content";
constexpr const char* kGrocer = "Canvas/UI/Lojinha/Panel/Speech/Text";
constexpr const char* kBook = "Canvas/UI/CraftUI";

bool OneOf(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// GoogleTest builds a new fixture object for each test, so amounts, the wallet and open windows do
// not carry over from one test to the next.
class Kitchen : public ::testing::Test {
protected:
    void SetUp() override { game.Open("Care", 10); }
    Application& app() { return game.app(); }
    Inventory& inventory() { return *game.Object("TamagoHandler").GetComponent<Inventory>(); }
    // Returns a reference into the live inventory, so the same call both stocks an item and reads
    // it back. The lookup result is dereferenced unchecked, so the field must be one the inventory
    // knows, spelled exactly, "Ammount" included.
    int& Amount(const char* field) { return *inventory().AmountOfField(field); }
    OpenMap& map() { return *game.Object("Canvas/House").GetComponent<OpenMap>(); }
    void TapPath(const std::string& path, double settle = 0.5) { game.TapPath(path, settle); }
    // Both points are measured before the finger moves. DragGesture takes a displacement and not
    // an end point, hence the difference: from (100, 200) to (160, 500) passes (60, 300).
    void DragOnto(const std::string& object, const std::string& target) {
        const Vec2 from = ScreenPointOf(app(), game.Object(object));
        const Vec2 to = ScreenPointOf(app(), game.Object(target));
        DragGesture(app(), from, to - from, 8);
    }
    // The freezer doors are tapped in the kitchen, so the room is changed first and 0.3 seconds
    // are stepped before the tap. Callers set their amounts before this call.
    void OpenFridge() {
        map().ChangeToKitchen();
        game.StepSeconds(0.3);
        TapPath("Canvas/House/FreezerButton2");
    }
    std::string Tile(const std::string& name) { return std::string(kFridgeList) + "/" + name; }
    int Listed(const char* place) { return game.Object(place).childCount(); }
    CareGame game;
};

TEST_F(Kitchen, TheFridgeListsAllItsItemsWithTheirAmountsOnceAndEmptiesOnClosing) {
    // Just one amount is set here, and the count of 62 must hold regardless: an item's amount
    // decides the text on its tile, not whether it is listed.
    Amount("PaoAmmount") = 3;
    OpenFridge();
    ASSERT_TRUE(game.Object("Canvas/UI/Fridge").activeSelf());
    EXPECT_EQ(Listed(kFridgeList), 62) << "every template whatever its amount";
    EXPECT_EQ(game.Object(Tile("Pao") + "/Amount/Text").GetComponent<Text>()->text, "3");
    TapPath("Canvas/House/FreezerButton1");  // the other door: the list afresh, not twice
    EXPECT_EQ(Listed(kFridgeList), 62);
    TapPath("Canvas/UI/Fridge/Close");
    EXPECT_FALSE(game.Object("Canvas/UI/Fridge").activeSelf());
    EXPECT_EQ(Listed(kFridgeList), 0);
}

TEST_F(Kitchen, ADishCarriedFromTheFridgeToTheMouthIsEatenAndCounted) {
    const PantryGoods& bread = PantryTableFor(app()).items[*PantryIndexOfField("PaoAmmount")];
    Amount("PaoAmmount") = 2;
    OpenFridge();
    // Hunger is read once the fridge is open, so that only the drag lies between the two readings.
    // The check below accepts a difference of 0.05 either way.
    const float hunger = game.baby().hunger;
    DragOnto(Tile("Pao"), "Canvas/BodyController/Mouth");
    EXPECT_NEAR(game.baby().hunger, hunger + static_cast<float>(bread.hunger), 0.05);
    EXPECT_EQ(Amount("PaoAmmount"), 1);
    // The meal and the amount are checked straight after the drag, while the carried picture and
    // the tile's number are checked after two more frames.
    game.app().StepFrames(2);
    EXPECT_EQ(game.Object("Canvas/UI/CarriedFood").childCount(), 0);
    EXPECT_EQ(game.Object(Tile("Pao") + "/Amount/Text").GetComponent<Text>()->text, "1");
    EXPECT_EQ(game.Shown(CareSlot::Mouth), "37") << "the happy face";
}

TEST_F(Kitchen, AnItemAtNoneIsGreyedAndCannotBeCarried) {
    Amount("ManteigaAmmount") = 0;
    OpenFridge();
    // Greyed is tested as any alpha below 1, so the exact shade can change without breaking this.
    EXPECT_LT(game.Object(Tile("Manteiga") + "/Picture").GetComponent<Image>()->color.a, 1.0f);
    const float hunger = game.baby().hunger;
    DragOnto(Tile("Manteiga"), "Canvas/BodyController/Mouth");
    game.app().StepFrames(2);
    EXPECT_EQ(Amount("ManteigaAmmount"), 0);
    // At most the earlier value, not equal to it, because hunger may drop while the frames run; a
    // meal would have raised it.
    EXPECT_LE(game.baby().hunger, hunger);
    EXPECT_EQ(game.Object("Canvas/UI/CarriedFood").childCount(), 0);
}

// Where the player sees the mouth: the middle of the mouth picture's opaque pixels, on screen.
std::optional<Vec2> DrawnMouth(Application& app, SceneObject& mouthImage, const std::string& number) {
    // No result comes back if the number has no picture address, the file does not load or no
    // pixel is opaque enough. The caller asserts on it before using the point.
    const auto address = CareSlotAddress(CareSlot::Mouth, number);
    const auto picture = address ? LoadPngFile(app.options().paths.assets / *address) : std::nullopt;
    if (!picture) return std::nullopt;
    // The bounds start inside out, so the first opaque pixel sets all four of them. If right is
    // still -1 after the loops, no pixel passed the alpha test.
    int left = picture->width, right = -1, top = picture->height, bottom = -1;
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x)
            if (picture->At(x, y).a > 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return std::nullopt;
    const Rect rect = mouthImage.LocalRect();
    // The added 1 counts the full width of the last pixel. With left 10, right 19 and a width of
    // 40, the middle is 30 / 2 = 15, and u is 0.375.
    const float u = (left + right + 1) / 2.0f / static_cast<float>(picture->width);
    const float v = (top + bottom + 1) / 2.0f / static_cast<float>(picture->height);
    // Picture rows count downwards while the local rectangle counts upwards, so v is flipped: v =
    // 0.25, near the top of the picture, lands at three quarters of the rectangle's height.
    const Vec3 local{rect.x + u * rect.width, rect.y + (1 - v) * rect.height, 0};
    return Camera::ScreenProjection(app).ToPixels(mouthImage.TransformPoint(local));
}

// The finger takes the dish where it holds the tile; dropped over the lips the player sees (a
// little off centre too), it is eaten.
TEST_F(Kitchen, ADishDroppedOnTheDrawnMouthIsEaten) {
    const Vec2 offsets[] = {{0, 0}, {-20, 8}, {20, -8}};
    for (const Vec2 offset : offsets) {
        // The previous round ate the only bread, so each round stocks one again.
        Amount("PaoAmmount") = 1;
        OpenFridge();
        // The mouth is measured anew in each round from the picture shown at that moment, since
        // eating changes the face.
        const auto mouth =
            DrawnMouth(app(), game.Object("Canvas/BodyController/Parts/MouthImage"), game.Shown(CareSlot::Mouth));
        ASSERT_TRUE(mouth) << "the mouth picture " << game.Shown(CareSlot::Mouth);
        const Vec2 from = ScreenPointOf(app(), game.Object(Tile("Pao")));
        // Subtracting the start makes the gesture end exactly at the mouth plus the offset,
        // wherever the tile lies.
        DragGesture(app(), from, *mouth + offset - from, 8);
        game.app().StepFrames(2);
        EXPECT_EQ(Amount("PaoAmmount"), 0) << "dropped " << offset.x << ", " << offset.y << " from the lips";
        TapPath("Canvas/UI/Fridge/Close");
        game.StepSeconds(3);  // the happy face ends
    }
}

TEST_F(Kitchen, ADishDroppedAwayFromTheMouthGoesBackUneaten) {
    Amount("PaoAmmount") = 1;
    OpenFridge();
    const Vec2 from = ScreenPointOf(app(), game.Object(Tile("Pao")));
    DragGesture(app(), from, {0, 300}, 8);  // up the screen, beside the baby
    game.app().StepFrames(2);
    EXPECT_EQ(Amount("PaoAmmount"), 1);
    EXPECT_EQ(game.Object("Canvas/UI/CarriedFood").childCount(), 0);
}

TEST_F(Kitchen, ASweepSidewaysOverATileScrollsTheFridgeInstead) {
    Amount("PaoAmmount") = 1;
    OpenFridge();
    SceneObject& list = game.Object(kFridgeList);
    const float before = list.rect()->anchoredPosition.x;
    // The finger goes 300 sideways and just 10 up, so the gesture counts as a scroll and no dish
    // is picked up. The list has to move left by more than 100, which leaves its exact travel
    // open.
    DragGesture(app(), ScreenPointOf(app(), game.Object(Tile("Pao"))), {-300, 10}, 8);
    game.app().StepFrames(2);
    EXPECT_LT(list.rect()->anchoredPosition.x, before - 100);
    EXPECT_EQ(Amount("PaoAmmount"), 1);
    EXPECT_EQ(game.Object("Canvas/UI/CarriedFood").childCount(), 0);
}

TEST_F(Kitchen, CookingTakesThreeIngredientsInOrderAndStopsAtTheFirstMissing) {
    struct Case {
        const char* recipe;
        std::vector<std::pair<const char*, int>> before, after;
        const char* missing;  // the log line's key, or null
    };
    // The first case has everything, and the dish goes to MiojoProntoAmmount while MiojoAmmount
    // stays 0. In the second the third ingredient is missing: the bread and salad already taken
    // are not given back. In the third the first one is missing, so water and sugar both stay at
    // 2.
    const std::vector<Case> cases{
        {"CraftMiojo",
         {{"MacarraoAmmount", 1},
          {"OvosAmmount", 1},
          {"AguaAmmount", 1},
          {"MiojoProntoAmmount", 0},
          {"MiojoAmmount", 0}},
         {{"MacarraoAmmount", 0},
          {"OvosAmmount", 0},
          {"AguaAmmount", 0},
          {"MiojoProntoAmmount", 1},
          {"MiojoAmmount", 0}},
         nullptr},
        {"CraftHamburguer",
         {{"PaoAmmount", 1}, {"SaladaAmmount", 1}, {"HamburguerMeatAmmount", 0}, {"HamburguerAmmount", 0}},
         {{"PaoAmmount", 0}, {"SaladaAmmount", 0}, {"HamburguerMeatAmmount", 0}, {"HamburguerAmmount", 0}},
         "hamburguermeat"},
        {"CraftMamadeira",
         {{"LeiteAmmount", 0}, {"AguaAmmount", 2}, {"AcucarAmmount", 2}, {"MamadeiraAmmount", 0}},
         {{"LeiteAmmount", 0}, {"AguaAmmount", 2}, {"AcucarAmmount", 2}, {"MamadeiraAmmount", 0}},
         "leite"},
    };
    CraftRecipes& cooker = *game.Object(kBook).GetComponent<CraftRecipes>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        for (const auto& [field, amount] : c.before) Amount(field) = amount;
        // Cleared for each case, so that a complaint logged by an earlier recipe cannot satisfy or
        // break the log checks below.
        game.log().Clear();
        std::string error;
        // The recipe is called by name, for example "CraftRecipes.CraftMiojo", without opening the
        // book. Invoke must succeed even when an ingredient is missing; that outcome shows in the
        // amounts and the log, not in the return value.
        ASSERT_TRUE(app().operations().Invoke(cooker, std::string("CraftRecipes.") + c.recipe, {}, &error)) << error;
        for (const auto& [field, amount] : c.after) EXPECT_EQ(Amount(field), amount) << field;
        if (c.missing)
            EXPECT_TRUE(game.log().Contains(std::string("Vc n tem ") + c.missing + " suficiente"));
        else
            EXPECT_FALSE(game.log().Contains("Vc n tem"));
    }
}

TEST_F(Kitchen, TheRecipeBookCooksWithAPuffAndOffersOnlyWhatThePantryCanMake) {
    // Exactly one of each, so a single cooking uses them up and the Cook button must turn off at
    // the end.
    for (const char* field : {"MacarraoAmmount", "OvosAmmount", "AguaAmmount"}) Amount(field) = 1;
    Amount("MiojoProntoAmmount") = 0;
    Amount("HamburguerMeatAmmount") = 0;
    map().ChangeToKitchen();
    game.StepSeconds(0.3);
    TapPath("Canvas/House/CraftingButton");
    ASSERT_TRUE(game.Object(kBook).activeSelf());
    const std::string page2 = std::string(kBook) + "/Panel/Page2/";
    // The book opens on page 1, so the recipe on page 2 is not active in the hierarchy until its
    // page button is tapped.
    EXPECT_FALSE(game.Object(page2 + "CraftMiojo").activeInHierarchy());
    TapPath(std::string(kBook) + "/Panel/PageButton2");
    EXPECT_FALSE(game.Object(std::string(kBook) + "/Panel/Page1").activeSelf());
    // Page 1 is hidden by now, but the state of its buttons can still be read.
    EXPECT_FALSE(
        game.Object(std::string(kBook) + "/Panel/Page1/CraftHamburguer/Cook").GetComponent<Button>()->interactable)
        << "no burger meat";
    EXPECT_TRUE(game.Object(page2 + "CraftMiojo/Cook").GetComponent<Button>()->interactable);
    // The short settle time lets the checks run while the puff is still there.
    TapPath(page2 + "CraftMiojo/Cook", 0.1);
    EXPECT_EQ(Amount("MiojoProntoAmmount"), 1);
    EXPECT_NE(game.Object(kBook).Find("CookPuff"), nullptr);
    EXPECT_FALSE(game.Object(page2 + "CraftMiojo/Cook").GetComponent<Button>()->interactable) << "all used up";
}

TEST_F(Kitchen, TheRecipeBookMarksThePageOpen) {
    map().ChangeToKitchen();
    game.StepSeconds(0.3);
    TapPath("Canvas/House/CraftingButton");
    // Writes one digit per page button, so "010" means page 2 alone is marked. Comparing the whole
    // string also catches a mark left on the page just closed.
    auto marked = [&] {
        std::string shown;
        for (int p = 1; p <= 3; ++p)
            shown += game.Object(std::string(kBook) + "/Panel/PageButton" + std::to_string(p) + "/Open").activeSelf()
                         ? '1'
                         : '0';
        return shown;
    };
    EXPECT_EQ(marked(), "100");
    TapPath(std::string(kBook) + "/Panel/PageButton3");
    EXPECT_EQ(marked(), "001");
    TapPath(std::string(kBook) + "/Panel/PageButton2");
    EXPECT_EQ(marked(), "010");
}

TEST_F(Kitchen, ItemCheckAmmountTakesOneOfAKnownIngredientThatIsThere) {
    CraftRecipes& cooker = *game.Object(kBook).GetComponent<CraftRecipes>();
    Amount("SalAmmount") = 1;
    // The call checks and takes in one go: the first one uses up the only salt, the second finds
    // none and leaves the amount at 0 instead of going below it.
    EXPECT_TRUE(cooker.ItemCheckAmmount("sal"));
    EXPECT_EQ(Amount("SalAmmount"), 0);
    EXPECT_FALSE(cooker.ItemCheckAmmount("sal"));
    EXPECT_EQ(Amount("SalAmmount"), 0);
    // An unknown name gives the same false as an ingredient that has run out, so a caller cannot
    // tell the two apart by the result.
    EXPECT_FALSE(cooker.ItemCheckAmmount("caviar"));
    EXPECT_FALSE(cooker.ItemCheckAmmount(""));
}

class Store : public Kitchen {
protected:
    void SetUp() override {
        // The scene has to be open before the map button can be tapped, so the base set-up runs
        // first.
        Kitchen::SetUp();
        TapPath("Canvas/UI/MapButton");
        // Settles for just 0.1 seconds, so the welcome is still being typed when a test begins.
        // Tests that need the grocer free call WaitForTheGrocer first.
        TapPath("Canvas/UI/Map/Panel/StoreButton", 0.1);
    }
    AnimateText& grocer() { return *game.Object(kGrocer).GetComponent<AnimateText>(); }
    FoodStore& store() { return *game.Object("Canvas/UI/Lojinha").GetComponent<FoodStore>(); }
    void WaitForTheGrocer() {
        // Steps frame by frame until the typing ends. The limit of 3000 frames keeps a line that
        // never finishes from hanging the run.
        for (int frame = 0; frame < 3000 && grocer().isExecuting; ++frame) game.app().Step();
    }
    // Reads the price from the table, so a changed price needs no change in the tests.
    int Price(const char* field) { return PantryTableFor(app()).items[*PantryIndexOfField(field)].price; }
};

TEST_F(Store, TheStoreOpensOnTheBakeryWithTheWalletAndAWelcome) {
    EXPECT_TRUE(game.Object("Canvas/UI/Lojinha").activeSelf());
    EXPECT_FALSE(game.Object("Canvas/UI/Map").activeSelf());
    // While the shop is open the wallet is found under the shop's window; after closing it is
    // found under WalletPlace, at position zero there.
    SceneObject& wallet = game.Object("Canvas/UI/Lojinha/Wallet");
    EXPECT_EQ(wallet.rect()->anchoredPosition, (Vec2{323, 475}));
    EXPECT_EQ(Listed(kShelf), 2);
    // The welcome may be any line of the list, so the test asks for membership and not for one
    // phrase.
    EXPECT_TRUE(OneOf(grocer().WelcomePhrases, grocer().message));
    EXPECT_TRUE(grocer().isExecuting);
    game.StepSeconds(0.5);
    TapPath("Canvas/UI/Lojinha/Panel/Close");
    EXPECT_FALSE(game.Object("Canvas/UI/Lojinha").activeSelf());
    EXPECT_EQ(game.Object("Canvas/UI/NameTag/WalletPlace/Wallet").rect()->anchoredPosition, (Vec2{0, 0}));
}

TEST_F(Store, AnAisleOpenedTwiceListsItsGoodsOnce) {
    TapPath("Canvas/UI/Lojinha/Panel/HortifrutiButton");
    TapPath("Canvas/UI/Lojinha/Panel/HortifrutiButton");
    EXPECT_EQ(Listed(kShelf), 12);
    TapPath("Canvas/UI/Lojinha/Panel/BebidasButton");
    // Changing aisle replaces the goods: 5 remain on the shelf, not 12 + 5 = 17.
    EXPECT_EQ(Listed(kShelf), 5);
}

TEST_F(Store, TheAisleListedIsMarkedOnItsTab) {
    const std::vector<std::string> aisles{"Padaria", "Bebidas", "Carnes", "Hortifruti", "Laticinios", "Mercearia"};
    // One digit per aisle in the order of the list above, so "000010" marks Laticinios, the fifth,
    // and shows the other five unmarked.
    auto marked = [&] {
        std::string shown;
        for (const std::string& aisle : aisles)
            shown += game.Object("Canvas/UI/Lojinha/Panel/" + aisle + "Button/Open").activeSelf() ? '1' : '0';
        return shown;
    };
    EXPECT_EQ(marked(), "100000") << "the store opens on its bakery";
    TapPath("Canvas/UI/Lojinha/Panel/LaticiniosButton");
    EXPECT_EQ(marked(), "000010");
    TapPath("Canvas/UI/Lojinha/Panel/BebidasButton");
    EXPECT_EQ(marked(), "010000");
}

// The grocer's picture ends at his waist: he stands behind a counter that runs across the
// window, so he is never seen cut off in mid-air.
TEST_F(Store, TheGrocerStandsBehindACounterAcrossTheWindow) {
    SceneObject& shopkeeper = game.Object("Canvas/UI/Lojinha/Panel/Shopkeeper");
    SceneObject& counter = game.Object("Canvas/UI/Lojinha/Panel/Counter");
    const ScreenBox panel = ScreenBoxOf(app(), game.Object("Canvas/UI/Lojinha/Panel"));
    const ScreenBox grocer = ScreenBoxOf(app(), shopkeeper);
    const ScreenBox front = ScreenBoxOf(app(), counter);
    // Three hundredths of the panel's width: on a panel 1000 pixels wide, the counter must end
    // less than 30 pixels from either side.
    const float margin = 0.03f * (panel.right - panel.left);
    EXPECT_LT(front.left - panel.left, margin);
    EXPECT_LT(panel.right - front.right, margin);
    // Screen heights grow upwards here. The counter starts below the lower edge of his picture and
    // ends above it, so it covers that edge; the later sibling index draws it over him.
    EXPECT_LT(front.bottom, grocer.bottom);
    EXPECT_GT(front.top, grocer.bottom);
    EXPECT_GT(counter.siblingIndex(), shopkeeper.siblingIndex()) << "in front of him";
}

TEST_F(Store, ASaleDuringTheWelcomeIsMadeButTheGrocerFinishesHisWelcome) {
    // Taken while the welcome is still being typed, to show afterwards that the purchase did not
    // replace it.
    const std::string welcome = grocer().message;
    const int wallet = Tamago::Money(app());
    Amount("PaoAmmount") = 0;
    TapPath(std::string(kShelf) + "/Pao", 0.1);
    EXPECT_EQ(Amount("PaoAmmount"), 1);
    EXPECT_EQ(Tamago::Money(app()), wallet - Price("PaoAmmount"));
    EXPECT_EQ(grocer().message, welcome) << "BuyText while typing does nothing";
    EXPECT_FALSE(game.Object("Canvas/UI/Lojinha/Panel/Shopkeeper/Happy").activeSelf());
}

TEST_F(Store, BuyingTakesThePriceOrSaysThereAreNotEnoughBirdlets) {
    // A sale during typing leaves the grocer's line alone, so the welcome has to end before his
    // answers can be checked.
    WaitForTheGrocer();
    const int price = Price("PaoAmmount");
    struct Case {
        int wallet;
        bool bought;
    };
    // The exact price, one birdlet short, and plenty. If the price were 5, the wallet would go
    // from 5 to 0, stay at 4, and go from 15 to 10.
    for (const Case& c : {Case{price, true}, Case{price - 1, false}, Case{price * 3, true}}) {
        SCOPED_TRACE(c.wallet);
        Tamago::SetMoney(app(), c.wallet);
        Amount("PaoAmmount") = 4;
        TapPath(std::string(kShelf) + "/Pao", 0.1);
        EXPECT_EQ(Amount("PaoAmmount"), c.bought ? 5 : 4);
        EXPECT_EQ(Tamago::Money(app()), c.bought ? c.wallet - price : c.wallet);
        EXPECT_TRUE(OneOf(c.bought ? grocer().BuyPhrases : grocer().NotEnoughMoneyPhrases, grocer().message))
            << grocer().message;
        EXPECT_EQ(game.Object("Canvas/UI/Lojinha/Panel/Shopkeeper/Happy").activeSelf(), c.bought);
        // The typing and then the happy time must both run out before the next case, or its tap
        // would meet a busy grocer or a smile left over from this one.
        WaitForTheGrocer();
        game.StepSeconds(AnimateText::kHappySeconds);
        EXPECT_FALSE(game.Object("Canvas/UI/Lojinha/Panel/Shopkeeper/Happy").activeSelf());
    }
}

TEST_F(Store, TheGrocerDefendsHisMustacheWhenTapped) {
    WaitForTheGrocer();
    TapPath("Canvas/UI/Lojinha/Panel/Shopkeeper", 0.1);
    EXPECT_EQ(grocer().message, grocer().MustachePhrase);
    // This line is typed with the quick pause between letters.
    EXPECT_FLOAT_EQ(grocer().letterPause, AnimateText::kQuickPause);
    WaitForTheGrocer();
    EXPECT_EQ(game.Object(kGrocer).GetComponent<Text>()->text, grocer().MustachePhrase);
}

TEST(RememberedPantry, TheAmountsComeBackAtTheNextStartAndANewBabyGetsTheStartingPantry) {
    CareGame game;
    game.Open();
    Inventory& inventory = *game.Object("TamagoHandler").GetComponent<Inventory>();
    const PantryTable& table = PantryTableFor(game.app());
    // With nothing remembered yet, each amount equals the starting amount at the same index of the
    // table, so the two lists must keep the same order.
    for (std::size_t i = 0; i < inventory.amounts.size(); ++i) EXPECT_EQ(inventory.amounts[i], table.items[i].start);
    *inventory.AmountOfField("PipocaAmmount") = 7;
    *inventory.AmountOfField("PaoAmmount") = 0;
    // Two hours pass between the runs, and the amounts must come back unchanged by them.
    game.Restart(std::chrono::hours(2));
    game.Open();
    // The inventory is looked up again because the earlier reference belongs to the scene from
    // before the restart.
    Inventory& again = *game.Object("TamagoHandler").GetComponent<Inventory>();
    EXPECT_EQ(*again.AmountOfField("PipocaAmmount"), 7);
    // A remembered 0 must return as 0 and not be taken for a missing value that gets the starting
    // amount.
    EXPECT_EQ(*again.AmountOfField("PaoAmmount"), 0);
}

}  // namespace
}  // namespace tw::test
