// The Studio's bottom panel: a category bar per character over the grid of item buttons,
// the scene editor's bar and prop grid, and the templates the listing copies.
#include <array>

#include "catalogue/clothing_categories.h"
#include "dressup/draggable_info.h"
#include "dressup/empty_list_hint.h"
#include "dressup/layout/scroll_view.h"
#include "dressup/layout/studio_screen_parts.h"
#include "dressup/open_category_mark.h"
#include "dressup/outfit_button.h"
#include "dressup/select_outfit_category.h"
#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "localisation/bind_text.h"
#include "localisation/scene_texts.h"
#include "localisation/speech_balloon_text.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

using Layout = StudioLayout;

// A grid of item buttons that grows downwards with its icons.
SceneObject& MakeIconGrid(SceneObject& object) {
    // Anchored along the parent's top edge with the pivot on that edge, so the width follows the
    // parent and added height goes downwards. This replaces the stretched rectangle the object
    // came with.
    RectTransform& rect = *object.rect();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, 0};
    auto& grid = object.AddComponent<GridLayoutGroup>();
    grid.cellSize = {Layout::kIconCell, Layout::kIconCell};
    grid.cellSpacing = {Layout::kIconSpacing, Layout::kIconSpacing};
    grid.constraintCount = Layout::kIconColumns;
    // Width of one full row: there is one gap fewer than there are columns. Half of what is left
    // of the panel becomes the left padding, which centres the row. For example, four cells of 200
    // with gaps of 20 take 860; in a panel 1000 wide the padding would be 70.
    const float across = Layout::kIconColumns * Layout::kIconCell + (Layout::kIconColumns - 1) * Layout::kIconSpacing;
    grid.padding = {(Layout::kPanelInner - across) / 2, 0, 8, 16};
    object.AddComponent<ContentSizeFitter>();
    return object;
}

// A row of category buttons that grows to the right.
SceneObject& MakeBar(SceneObject& parent, const std::string& name) {
    // Pinned to the left edge over the parent's full height. The fitter below sets the width from
    // the buttons and leaves the height to the anchors.
    SceneObject& bar = CreateUiObject(parent, name, {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
    auto& row = bar.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 14;
    row.padding = {12, 12, 9, 9};
    auto& fit = bar.AddComponent<ContentSizeFitter>();
    fit.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit.verticalFit = ContentSizeFitter::FitMode::Unconstrained;
    return bar;
}

// The name serves twice, as the object's name and as the picture's file name under UI/Categories,
// so a new category needs a picture of exactly that name. The caller adds what a click does.
Button& MakeCategoryButton(SceneObject& bar, std::string_view name) {
    Application& app = bar.app();
    SceneObject& object = UiRect(bar, std::string(name), {0, 0}, {Layout::kCategoryButton, Layout::kCategoryButton});
    Image& image = AddImage(object, PackSprite(app, "UI/Categories/" + std::string(name) + ".png"));
    image.preserveAspect = true;
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &image;
    AddClickSound(button);
    return button;
}

// Both bars offer the same categories in the same order; `pet` only decides which of the two part
// fields is filled, and the other keeps its default.
void MakeClothingBar(SceneObject& bar, bool pet) {
    for (const ClothingCategory& category : kClothingBarOrder) {
        Button& button = MakeCategoryButton(bar, category.name);
        auto& select = button.object().AddComponent<SelectOutfitCategory>();
        (pet ? select.babyParts : select.dollClotheParts) = category.part;
        // The call is bound by text, so renaming the operation means changing this string too; the
        // compiler will not notice a mismatch.
        button.onClick.AddPersistentCall(select, "SelectOutfitCategory.CallCategory");
    }
}

void MakeAccessoriesBar(SceneObject& bar, SetOutfit& setOutfit) {
    constexpr std::array<SetOutfit::DraggableTypes, 5> kinds = {
        SetOutfit::DraggableTypes::Food, SetOutfit::DraggableTypes::Furniture,
        SetOutfit::DraggableTypes::SmallFurniture, SetOutfit::DraggableTypes::SpeechBalloon,
        SetOutfit::DraggableTypes::DraggableShape};
    // Kinds and names are paired by index: Food, the first kind, takes kDraggableKindNames[0]. A
    // kind added or moved in one array has to be added or moved in the other.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        Button& button = MakeCategoryButton(bar, kDraggableKindNames[i]);
        auto& select = button.object().AddComponent<SelectOutfitCategory>();
        select.draggableTypes = kinds[i];
        button.onClick.AddPersistentCall(select, "SelectOutfitCategory.CallCategory");
    }
    // These two have no draggable kind, so they carry no SelectOutfitCategory and call the listing
    // directly with its name as the argument.
    for (const char* listing : {"Background", "Frames"}) {
        Button& button = MakeCategoryButton(bar, listing);
        button.onClick.AddPersistentCall(setOutfit, "SetOutfit.InstantiateCategory", {std::string(listing)});
    }
}

Image& BadgeImage(SceneObject& parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 size,
                  Vec2 anchor) {
    SceneObject& badge = UiRect(parent, name, position, size, anchor);
    Image& image = AddImage(badge, PackSprite(parent.app(), sprite));
    // A badge lies over the item button, so it must not take the press meant for the button
    // beneath it.
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

// One item button: a tile, the piece's picture ("Icon") and its three badges.
SceneObject& MakeIconTemplate(Application& app) {
    SceneObject& icon = app.CreateTemplate("ItemIcon");
    icon.AddRect().sizeDelta = {Layout::kIconCell, Layout::kIconCell};
    icon.SetActive(false);
    Image& tile = AddImage(icon, SlicedPackSprite(app, "UI/Panel.png", {Layout::kIconCell, Layout::kIconCell}, 60));
    auto& button = icon.AddComponent<Button>();
    button.targetGraphic = &tile;
    icon.AddComponent<OutfitButton>();
    // The piece worn: its tile turns mint under the picture.
    Image& worn = AddImage(UiStretch(icon, OutfitButton::kWornMark),
                           SlicedPackSprite(app, "UI/PanelMint.png", {Layout::kIconCell, Layout::kIconCell}, 60));
    // Made before the picture, since later siblings are drawn in front: the mint tile then covers
    // the plain one but not the item. Like the badges, it lets presses through.
    worn.raycastTarget = false;
    worn.object().SetActive(false);
    // No sprite yet: the picture differs from item to item, so it is filled in on the button made
    // from this template.
    Image& picture = AddImage(UiStretch(icon, ScenePaths::kItemPicture, 14), nullptr);
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    BadgeImage(icon, ScenePaths::kAdBadge, "UI/BadgeAD.png", {36, -20}, {66, 42}, {0, 1}).object().SetActive(false);
    BadgeImage(icon, ScenePaths::kNewBadge, "UI/BadgeNEW.png", {-30, -20}, {70, 52}, {1, 1}).object().SetActive(false);
    SceneObject& price =
        BadgeImage(icon, ScenePaths::kPriceTag, "UI/PriceTag.png", {0, 22}, {118, 53}, {0.5f, 0}).object();
    price.SetActive(false);
    MakeLabel(price, "Text", "0", {14, 1}, {78, 44}, 30, TextAnchor::MiddleCenter, ShellColours::kInk, FontStyle::Bold);
    return icon;
}

// Sits at the top right corner of whatever it is put into and takes no presses. Unlike the other
// templates here, it is left switched on.
SceneObject& MakeRateUsTag(Application& app) {
    SceneObject& tag = app.CreateTemplate("RateUsTag");
    RectTransform& rect = tag.AddRect();
    rect.anchorMin = rect.anchorMax = {1, 1};
    rect.anchoredPosition = {-34, -34};
    rect.sizeDelta = {64, 64};
    AddImage(tag, PackSprite(app, "UI/RateUsTag.png")).raycastTarget = false;
    return tag;
}

SceneObject& MakeDraggableTemplate(Application& app) {
    SceneObject& prop = app.CreateTemplate("Draggable");
    prop.AddRect().sizeDelta = {320, 320};
    prop.SetActive(false);
    AddImage(prop, nullptr).preserveAspect = true;
    // The type is still empty at this point; code that places a prop has to write its kind here,
    // because the colour window and the scene store go by it.
    prop.AddComponent<DraggableInfo>();
    return prop;
}

// A small caption button of a speech balloon; its editing tools come with the scene editor.
Text& BalloonTool(SceneObject& balloon, const std::string& name, const char* captionKey, float x) {
    Application& app = balloon.app();
    // Hung from the balloon's bottom edge. With the callers' x of -85 and 85 the centres are 170
    // apart, which leaves a gap of 20 between two buttons 150 wide.
    SceneObject& tool = UiRect(balloon, name, {x, 30}, {150, 60}, {0.5f, 0});
    Image& image = AddImage(tool, SlicedPackSprite(app, "UI/ButtonLilac.png", {150, 60}, 40));
    tool.AddComponent<Button>().targetGraphic = &image;
    SceneObject& label = UiStretch(tool, "Text", 4);
    return AddLabel(label, SceneText(app, captionKey), 30, TextAnchor::MiddleCenter, ShellColours::kWhite,
                    FontStyle::Bold);
}

SceneObject& MakeSpeechBalloonTemplate(Application& app) {
    SceneObject& balloon = app.CreateTemplate("SpeechBalloon");
    balloon.AddRect().sizeDelta = {440, 330};
    balloon.SetActive(false);
    // The picture is the first child, so the text and the two tool buttons added after it are
    // drawn over it.
    SceneObject& picture = UiStretch(balloon, ScenePaths::kSpeechBalloonImage);
    AddImage(picture, nullptr).preserveAspect = true;
    // Inside the narrowest body (the heart's) and above every tail.
    AddLabel(UiStretch(balloon, "Text", {100, 97}), SceneText(app, "defaultText_SpeechBalloon"), 44);
    auto& captions = balloon.AddComponent<SpeechBalloonText>();
    // BalloonTool returns the caption, not the button, so that SpeechBalloonText can hold both
    // labels.
    captions.changeText_Text = &BalloonTool(balloon, "ChangeText", "changeText_SpeechBalloon", -85);
    captions.flipSide = &BalloonTool(balloon, "Flip", "fliSide_SpeechBalloon", 85);
    return balloon;
}

}  // namespace

// Needs app, ui and setOutfit already set in `parts`. Besides building the panel, it fills the
// SetOutfit fields through which the bars, grids and templates are reached later.
void BuildStudioBrowser(StudioScreenParts& parts) {
    Application& app = *parts.app;
    SetOutfit& setOutfit = *parts.setOutfit;

    SceneObject& panel =
        UiRect(*parts.ui, "BottomPanel", {0, Layout::kPanelBottom}, {1060, Layout::kPanelHeight}, {0.5f, 0});
    panel.rect()->pivot = {0.5f, 0};
    AddImage(panel, SlicedPackSprite(app, "UI/Panel.png", {1060, Layout::kPanelHeight}, 60));

    ScrollView categories =
        MakeScrollView(panel, "CategoryScroll", {0, -12}, {Layout::kPanelInner, Layout::kCategoryHeight}, true);
    // The bar of the shown character is the scroll view's content.
    SceneObject& dollBar = MakeBar(*categories.content, "DollCategories");
    MakeClothingBar(dollBar, false);
    SceneObject& petBar = MakeBar(*categories.content, "PetCategories");
    MakeClothingBar(petBar, true);
    // The doll is the character shown first, so the pet's bar starts hidden, just as the pet's
    // body does.
    petBar.SetActive(false);
    SceneObject& editorBar = MakeBar(*categories.content, "AccessoriesCategories");
    MakeAccessoriesBar(editorBar, setOutfit);
    editorBar.SetActive(false);
    // Three bars share one scroll view, which moves only the object named here. Showing another
    // bar therefore takes two steps, switching it on and pointing content at it; otherwise a drag
    // would move the hidden bar.
    categories.scroll->content = &dollBar;
    auto& mark = categories.view->AddComponent<OpenCategoryMark>();
    mark.setOutfit = &setOutfit;
    // Only the two clothing bars are marked; the scene editor's bar is not in the list.
    mark.bars = {&dollBar, &petBar};
    setOutfit.categoriesRect = categories.scroll;
    // The boy fields hold the doll's objects and the girl fields the pet's, the same pairing as
    // for the body controllers.
    setOutfit.boyCategories = &dollBar;
    setOutfit.girlCategories = &petBar;
    setOutfit.accessoriesCategories = &editorBar;

    // Down from the panel's top: the 12 above the bar, the bar itself, then a gap of 10. A bar 100
    // high would put the grid at -122.
    const Vec2 gridPosition{0, -(12 + Layout::kCategoryHeight + 10)};
    const Vec2 gridSize{Layout::kPanelInner, Layout::kGridHeight};
    ScrollView items = MakeScrollView(panel, "ItemScroll", gridPosition, gridSize, false);
    // Behind the icons: what an empty grid says.
    SceneObject& hint =
        BindText(MakeLabel(*items.viewport, "Hint", "", {0, 0}, {900, 80}, 40), "categoryHint_TEXT").object();
    // The label was created after Content and would be drawn over the icons; index 0 puts it
    // behind them. As a child of the viewport it neither scrolls nor counts as an icon.
    hint.SetSiblingIndex(0);
    SceneObject& icons = MakeIconGrid(UiStretch(*items.content, "Icons"));
    items.scroll->content = &icons;
    setOutfit.iconsPlace = &icons;
    // The component sits on the view, not on the hint: once it had switched off its own object, it
    // would get no more updates to switch it on again.
    auto& showHint = items.view->AddComponent<EmptyListHint>();
    showHint.list = &icons;
    showHint.hint = &hint;

    // Takes the same place and size as the item grid, so the two are meant to be shown in turn,
    // and this one starts hidden. Here Content itself is the grid, with no Icons child in between.
    ScrollView props = MakeScrollView(panel, "PropScroll", gridPosition, gridSize, false);
    MakeIconGrid(*props.content);
    props.scroll->content = props.content;
    props.view->SetActive(false);
    setOutfit.draggablesIconsPlace = props.content;

    setOutfit.iconTemplate = &MakeIconTemplate(app);
    setOutfit.rateUsTag = &MakeRateUsTag(app);
    setOutfit.DraggableTemplate = &MakeDraggableTemplate(app);
    setOutfit.speechBalloonTemplate = &MakeSpeechBalloonTemplate(app);
}

}  // namespace tw
