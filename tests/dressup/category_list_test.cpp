// Opening categories through the category bars of the real Studio: which icons are listed,
// in which order, with which badges.
#include <numeric>

#include "catalogue/rate_us_rewards.h"
#include "dressup/draggable_info.h"
#include "dressup/html_color.h"
#include "dressup/set_draggable_color.h"
#include "platform/assets/asset_catalogue.h"
#include "platform/ui/text.h"
#include "support/studio_screen_fixture.h"

namespace tw::test {
namespace {

// Both ends are included: Range(66, 70) gives the five numbers 66 to 70. The last number must not
// be lower than the first minus one, since a negative length would turn into a huge size.
std::vector<int> Range(int first, int last) {
    std::vector<int> out(static_cast<std::size_t>(last - first + 1));
    std::iota(out.begin(), out.end(), first);
    return out;
}

// Joins the parts in the order given and keeps duplicates. A part written as {0} is a list holding
// the single number 0, the remove-item icon, and not an empty list.
std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A badge object that does not exist counts as not shown, so a misspelt badge name also reads as
// hidden. Only the badge's own active flag is looked at, not that of its parents.
bool BadgeShown(OutfitButton& icon, const char* badge) {
    SceneObject* b = icon.object().Find(badge);
    return b && b->activeSelf();
}

struct ListCase {
    bool pet;
    const char* category;
    std::vector<int> numbers;  // the icons in order: 0 is the remove-item icon
};

// Numbered as the art pack draws them (dense from 1): the new pieces right after the first
// icon in rising order; Head, Body and Pants without a remove-item icon.
TEST(CategoryList, ListsEachCategoryInItsOrder) {
    // Pants begins with piece 1, where the others begin with the remove-item icon. The new pieces
    // may be several blocks: the pet's coats 42 to 44 and 82 to 96 both come before coat 1.
    const std::vector<ListCase> cases = {
        {false, "Hair", Concat({{0}, Range(66, 70), Range(1, 65)})},
        {false, "Pants", Concat({{1}, Range(76, 94), Range(2, 75)})},
        {false, "Outfit", Concat({{0}, Range(19, 24), Range(1, 18)})},
        {true, "Coat", Concat({{0}, Range(42, 44), Range(82, 96), Range(1, 41), Range(45, 81)})},
        {true, "Hair", Concat({{0}, Range(63, 66), Range(1, 62)})},
    };
    // One studio serves all cases, so each opened category also has to replace the icons of the
    // one before.
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    for (const ListCase& c : cases) {
        SCOPED_TRACE(std::string(c.pet ? "pet " : "doll ") + c.category);
        // The character is switched only when the case needs the other one; the cases are grouped
        // so that this happens once.
        if (c.pet != studio.setOutfit().isPet)
            studio.TapOn(c.pet ? "Canvas/UI/GenderButtons/PetButton" : "Canvas/UI/GenderButtons/DollButton");
        studio.OpenCategory(c.category);
        // The numbers and their order are already complete right after opening. The active state
        // and the badges are checked only after the wait.
        EXPECT_EQ(studio.IconNumbers(), c.numbers);
        studio.WaitForList();
        for (OutfitButton* icon : studio.Icons()) {
            ASSERT_TRUE(icon->object().activeSelf()) << icon->id;
            EXPECT_EQ(icon->type, c.category);
            // Compares both ways: a new piece must show the badge and an older one must not.
            EXPECT_EQ(BadgeShown(*icon, "NEW"), icon->isNew) << icon->id;
        }
    }
}

TEST(CategoryList, HeadAndBodyHaveNoRemoveItemIcon) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/PetCard");
    for (const char* category : {"Head", "Body", "Pants", "Shoes"}) {
        studio.OpenCategory(category);
        const auto numbers = studio.IconNumbers();
        ASSERT_FALSE(numbers.empty()) << category;
        // Exactly one icon numbered 0 is asked for, so a doubled remove-item icon would fail for
        // Shoes as well.
        const bool hasRemove = std::count(numbers.begin(), numbers.end(), 0) == 1;
        EXPECT_EQ(hasRemove, std::string(category) == "Shoes") << category;
    }
}

// Takes one coat of each kind: 118 is unlocked by an advert, 116 costs 40 coins and 1 is free. An
// icon shows the badge of its own kind and not the other.
TEST(CategoryList, IconsShowTheirPicturesAndLockBadges) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    studio.OpenCategory("Coat");
    studio.WaitForList();
    OutfitButton* advert = studio.Icon(118);
    OutfitButton* priced = studio.Icon(116);
    OutfitButton* free = studio.Icon(1);
    // Stops here if an icon is missing, since the lines below follow these pointers.
    ASSERT_TRUE(advert && priced && free);
    EXPECT_TRUE(BadgeShown(*advert, "AD"));
    EXPECT_FALSE(BadgeShown(*advert, "Price"));
    EXPECT_TRUE(BadgeShown(*priced, "Price"));
    EXPECT_EQ(priced->object().Find("Price/Text")->GetComponent<Text>()->text, "40");
    EXPECT_FALSE(BadgeShown(*free, "AD") || BadgeShown(*free, "Price"));
    EXPECT_EQ(SetOutfit::IconPicture(free->object())->sprite->name, "1");
    // The first icon must use the very sprite object held as the remove-item picture, so the
    // pointers are compared and not the names.
    EXPECT_EQ(SetOutfit::IconPicture(studio.Icons().front()->object())->sprite, studio.setOutfit().removeItemIcon);
}

// A piece numbered 0 that exists is listed; it and the remove-item icon come first.
TEST(CategoryList, PiecesNumberedZeroComeFirst) {
    // The callback edits the asset index, adding a piece 0 to two categories by pointing its path
    // at a picture that exists. Hair has a remove-item icon and Head has none, so both
    // arrangements are covered.
    StudioScreen studio("instant", [](Json& index) {
        index["sprites"]["Assets/Clothes/Doll/Hair/0.png"] = "Assets/Clothes/Doll/Hair/5.png";
        index["sprites"]["Assets/Clothes/Doll/Head/0.png"] = "Assets/Clothes/Doll/Head/2.png";
    });
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    studio.OpenCategory("Hair");
    // The two zeros are the remove-item icon and the real piece 0. Their numbers are equal, so
    // this line cannot tell which of them comes first.
    EXPECT_EQ(studio.IconNumbers(), Concat({{0, 0}, Range(66, 70), Range(1, 65)}));
    studio.OpenCategory("Head");
    const auto head = studio.IconNumbers();
    ASSERT_GE(head.size(), 2u);
    // Without a remove-item icon the single 0 is the piece itself, followed directly by piece 1.
    EXPECT_EQ(head[0], 0);
    EXPECT_EQ(head[1], 1);
    // Choosing the listed piece 0 empties the slot.
    studio.WaitForList();
    studio.TapIcon(0);
    EXPECT_EQ(studio.SlotSprite("Head"), "0");
}

TEST(CategoryList, RateUsPiecesStayLockedUntilTheStorePageWasOpened) {
    // Each round needs a fresh studio, so that nothing worn or unlocked in the first carries over
    // to the second.
    for (bool rated : {false, true}) {
        SCOPED_TRACE(rated ? "rated" : "not rated");
        StudioScreen studio;
        // Stored before the category is opened, so the icons are built with the rating already
        // known.
        if (rated) studio.app().prefs().SetInt("rateUS", 1);
        studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
        studio.OpenCategory("FullOutfit");
        studio.WaitForList();
        for (int id : kRateUsRewardPieces) {
            OutfitButton* icon = studio.Icon(id);
            ASSERT_NE(icon, nullptr) << id;
            EXPECT_EQ(icon->isUnlocked, rated);
            // The tag is looked up by its presence, not its active flag: an unlocked piece has no
            // such object at all.
            EXPECT_EQ(icon->object().Find("RateUsTag") != nullptr, !rated);
            studio.TapIcon(id);
            studio.Frames(2);
            // When rated, the tap must put the piece on; when not, the slot must show something
            // else.
            EXPECT_EQ(studio.SlotSprite("FullOutfit") == std::to_string(id), rated);
            // These pieces can be had neither for coins nor by an advert, so a tap opens neither
            // window, locked or not.
            EXPECT_FALSE(studio.Object("Canvas/UI/ShowBuyOutfit").activeSelf());
            EXPECT_FALSE(studio.Object("Canvas/UI/ShowADToUnlockOutfit").activeSelf());
        }
    }
}

TEST(CategoryList, OnlyTheCharacterShownOpensItsBar) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/PetCard");
    EXPECT_FALSE(studio.Object("Canvas/UI/BottomPanel/CategoryScroll/Viewport/Content/DollCategories").activeSelf());
    // The doll's bar is hidden and cannot be tapped, so the button's operation is called directly.
    // This reaches the check inside the operation, which has to refuse a category of the character
    // not shown.
    studio.app().operations().Invoke(
        *studio.Object("Canvas/UI/BottomPanel/CategoryScroll/Viewport/Content/DollCategories/Coat")
             .GetComponentByType("SelectOutfitCategory"),
        "SelectOutfitCategory.CallCategory", {});
    EXPECT_TRUE(studio.Icons().empty());
    studio.OpenCategory("Coat");
    // The remove-item icon and coats 1 to 96 make 97.
    EXPECT_EQ(studio.Icons().size(), 97u);
    // Index 1 is the first real piece, since index 0 is the remove-item icon. Its path shows that
    // the pet's folder was read and not the doll's.
    EXPECT_EQ(studio.Icons()[1]->pathOfSprite, "Assets/Clothes/BabyDoll/Coat/");
}

// The scene editor's lists: props from 1 to 150, placed by a tap into "SpawnCopies".
TEST(CategoryList, PropsArePlacedInTheScene) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    studio.setOutfit().EnableInstances();
    studio.Frames(1);
    studio.TapOn("Canvas/UI/BottomPanel/CategoryScroll/Viewport/Content/AccessoriesCategories/Food");
    const auto props = studio.PropIcons();
    ASSERT_FALSE(props.empty());
    // Unlike most clothes lists, this one starts with a real prop and has no remove-item icon.
    EXPECT_EQ(props.front()->id, 1);
    EXPECT_EQ(props.back()->id, 35);
    studio.WaitForList();
    // Tapping the same prop twice must place two copies and not select or replace the first. The
    // icon is looked up again for each tap, so no pointer from before a tap is used after it.
    for (int tap = 0; tap < 2; ++tap) {
        OutfitButton* free = nullptr;
        for (OutfitButton* icon : studio.PropIcons())
            if (icon->id == 3) free = icon;
        ASSERT_NE(free, nullptr);
        studio.TapOn(free->object());
    }
    studio.Frames(2);
    SceneObject& placed = studio.Object("Canvas/SpawnCopies");
    ASSERT_EQ(placed.childCount(), 2);
    for (SceneObject* prop : placed.children()) {
        EXPECT_EQ(prop->GetComponent<DraggableInfo>()->type, "Food");
        EXPECT_EQ(prop->GetComponent<Image>()->sprite->name, "3");
    }
    // Opening the shapes shows the prop colour strip; any other list hides it.
    studio.TapOn("Canvas/UI/BottomPanel/CategoryScroll/Viewport/Content/AccessoriesCategories/DraggableShape");
    EXPECT_TRUE(studio.Object("Canvas/UI/DraggablesColorsWindow").activeSelf());
    studio.TapOn("Canvas/UI/BottomPanel/CategoryScroll/Viewport/Content/AccessoriesCategories/Background");
    EXPECT_FALSE(studio.Object("Canvas/UI/DraggablesColorsWindow").activeSelf());
}

// Returns a reference, so it needs something to give back when the number is missing: it records a
// failure and hands out the first icon, and the test runs on. The list must not be empty.
OutfitButton& PropIcon(StudioScreen& studio, int id) {
    for (OutfitButton* icon : studio.PropIcons())
        if (icon->id == id) return *icon;
    ADD_FAILURE() << "no prop icon " << id;
    return *studio.PropIcons().front();
}

// A balloon's picture goes into its child image; a shape takes the colour of a swatch, other
// props do not.
TEST(CategoryList, BalloonsAndShapesInTheScene) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    studio.setOutfit().EnableInstances();
    studio.Frames(1);
    const std::string bar = "Canvas/UI/BottomPanel/CategoryScroll/Viewport/Content/AccessoriesCategories/";
    studio.TapOn(bar + "SpeechBalloon");
    studio.WaitForList();
    EXPECT_TRUE(PropIcon(studio, 2).isSpeechBalloon);
    studio.TapOn(PropIcon(studio, 2).object());
    studio.Frames(2);
    SceneObject& placed = studio.Object("Canvas/SpawnCopies");
    ASSERT_EQ(placed.childCount(), 1);
    // The picture is read from the child image, not from an image on the placed object itself.
    EXPECT_EQ(placed.child(0)->Find("SpeechBalloonImage")->GetComponent<Image>()->sprite->name, "2");

    // A reference to the app's own selection state. Assigning to it below selects an object
    // directly, without simulating a press on it.
    CurrentClickedObject& pressed = studio.app().State<CurrentClickedObject>();
    const std::string swatch = "Canvas/UI/DraggablesColorsWindow/Swatches/SwatchFF8FB1";
    studio.TapOn(bar + "DraggableShape");
    studio.Frames(20);
    studio.TapOn(swatch);
    // With nothing selected yet, the swatch has no target and must only leave a warning.
    EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "there was no object selected"));
    studio.WaitForList();
    studio.TapOn(PropIcon(studio, 3).object());
    studio.Frames(2);
    pressed = {placed.child(0), true};  // a balloon keeps its colours
    studio.TapOn(swatch);
    // Full white is the untinted state, so the balloon's picture is unchanged although it was the
    // selected object.
    EXPECT_EQ(ColorToStoredText(placed.child(0)->Find("SpeechBalloonImage")->GetComponent<Image>()->color), "FFFFFFFF");
    SceneObject& shape = *placed.child(1);
    pressed = {&shape, true};
    studio.TapOn(swatch);
    // The stored text is the swatch's six digits followed by the alpha, here FF for opaque.
    EXPECT_EQ(ColorToStoredText(shape.GetComponent<Image>()->color), "FF8FB1FF");
    // The shape is destroyed while it is still the selected object. The next tap has to notice
    // this and warn, and must not try to colour it.
    studio.app().Destroy(&shape);
    studio.Frames(1);
    studio.TapOn(swatch);
    EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "The Previous object was deleted"));
}

// The scene editor's backgrounds (no remove-item icon) and comic frames (one first).
TEST(CategoryList, BackgroundsAndFramesGoIntoTheScene) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    studio.setOutfit().EnableInstances();
    studio.Frames(1);
    const std::string bar = "Canvas/UI/BottomPanel/CategoryScroll/Viewport/Content/AccessoriesCategories/";
    // Reads the icons anew at each call, because the same helper serves the background list and
    // later the frame list.
    auto numbers = [&] {
        std::vector<int> out;
        for (OutfitButton* icon : studio.PropIcons()) out.push_back(icon->id);
        return out;
    };
    // As with the prop lookup above, a missing number is recorded as a failure and the first icon
    // stands in for it.
    auto icon = [&](int id) -> OutfitButton& {
        for (OutfitButton* b : studio.PropIcons())
            if (b->id == id) return *b;
        ADD_FAILURE() << "no icon " << id;
        return *studio.PropIcons().front();
    };
    studio.TapOn(bar + "Background");
    EXPECT_EQ(numbers(), Range(1, 60));
    // One background of each kind: 2 by advert, 13 for 50 coins, 1 free from the start. The free
    // one is then tapped, so no unlock window comes between the tap and the scene.
    EXPECT_TRUE(icon(2).isADReward);
    EXPECT_EQ(icon(13).price, 50);
    EXPECT_TRUE(icon(1).isUnlocked);
    studio.WaitForList();
    studio.TapOn(icon(1).object());
    studio.Frames(2);
    EXPECT_EQ(studio.Object("Canvas/Background").GetComponent<Image>()->sprite->name, "1");

    studio.TapOn(bar + "Frames");
    EXPECT_EQ(numbers(), Concat({{0}, Range(1, 12)}));
    studio.WaitForList();
    studio.TapOn(icon(3).object());
    studio.Frames(2);
    EXPECT_EQ(studio.Object("Canvas/ComicFrame").GetComponent<Image>()->sprite->name, "3");
    studio.TapOn(icon(0).object());
    // Choosing 0 after frame 3 replaces the picture with the one named "0"; the image keeps a
    // sprite and is not left without one.
    EXPECT_EQ(studio.Object("Canvas/ComicFrame").GetComponent<Image>()->sprite->name, "0");
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

// The icons of a closed list let go of their pictures: only the open list's stay held.
TEST(CategoryList, ClosingAListReleasesItsIcons) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    AssetCatalogue& assets = *studio.app().FindSystem<AssetCatalogue>();
    studio.OpenCategory("Coat");
    studio.WaitForList();
    // The open list keeps one reference per picture in this container, so its size tells how many
    // pictures closing the list should let go.
    const std::size_t coats = studio.setOutfit().tempSpritesReference.size();
    const std::size_t heldWithCoats = assets.heldCount();
    // Makes sure the coat list is large enough for the comparison below to mean something.
    EXPECT_GT(coats, 100u);
    studio.OpenCategory("Glasses");
    studio.WaitForList();
    const std::size_t glasses = studio.setOutfit().tempSpritesReference.size();
    EXPECT_LT(glasses, coats);
    // If 300 pictures were held with 120 coats open, then 40 glasses allow at most 300 - 120 + 40
    // = 220. Coats that were not let go would leave more. It is an upper bound, as fewer may be
    // held.
    EXPECT_LE(assets.heldCount(), heldWithCoats - coats + glasses);
    // Opened again, the list reads its pictures anew and shows them.
    studio.OpenCategory("Coat");
    studio.WaitForList();
    // The same count as the first time: no picture is missing and none is left over from the lists
    // before.
    EXPECT_EQ(studio.setOutfit().tempSpritesReference.size(), coats);
    OutfitButton* free = studio.Icon(1);
    ASSERT_TRUE(free);
    EXPECT_EQ(SetOutfit::IconPicture(free->object())->sprite->name, "1");
}

}  // namespace
}  // namespace tw::test
