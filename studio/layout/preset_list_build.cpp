// The list of saved characters: the "Save" button under the left column, the window over the
// bottom panel with its save tile and cards, and the templates of a card and of a character
// placed in a scene.
#include "dressup/layout/scroll_view.h"
#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "localisation/bind_text.h"
#include "platform/core/application.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "shell/shell_ui_kit.h"
#include "shell/ui_objects.h"
#include "studio/drag.h"
#include "studio/layout/saved_studio_parts.h"
#include "studio/preset_card.h"
#include "studio/preset_information.h"
#include "studio/save_presets.h"

namespace tw {

namespace {

using Layout = StudioLayout;
using Saved = SavedStudioLayout;

// The title strip over the category bar's place: what the window is and the way back.
SceneObject& BuildTitleBar(SceneObject& window, SavePresets& presets) {
    Application& app = window.app();
    const Vec2 size{Layout::kPanelInner, Layout::kCategoryHeight};
    SceneObject& bar = UiRect(window, "TitleBar", {0, -12 - size.y / 2}, size, {0.5f, 1});
    AddImage(bar, SlicedPackSprite(app, "UI/Panel.png", size, 60));
    BindText(MakeLabel(bar, "Title", "", {0, 0}, {700, 100}, 56, TextAnchor::MiddleCenter, ShellColours::kTitle,
                       FontStyle::Bold),
             "presetWindow_Title_TEXT");
    MakeBoundIconButton(bar, "Close", "Close", {size.x / 2 - 80, 0}, 100, presets, "SavePresets.ShowPresetScreen");
    return bar;
}

// The first tile of the list: saves the character on screen.
SceneObject& BuildSaveTile(SceneObject& content, SavePresets& presets) {
    Application& app = content.app();
    const Vec2 size{Saved::kCardWidth, Saved::kCardHeight};
    SceneObject& tile = UiRect(content, SavePresets::kPermanentChild, {0, 0}, size);
    Image& backdrop = AddImage(tile, SlicedPackSprite(app, "UI/PanelSky.png", size, 60, 36));
    auto& button = tile.AddComponent<Button>();
    button.targetGraphic = &backdrop;
    button.onClick.AddPersistentCall(presets, "SavePresets.AddPreset");
    AddClickSound(button);
    Image& plus = AddImage(UiRect(tile, "Icon", {0, 40}, {110, 110}), PackSprite(app, "UI/Icons/Plus.png"));
    plus.raycastTarget = false;
    plus.preserveAspect = true;
    Text& caption = BindText(MakeLabel(tile, "Caption", "", {0, -78}, {190, 90}, 30, TextAnchor::MiddleCenter,
                                       ShellColours::kInk, FontStyle::Bold),
                             "presetSave_TEXT");
    caption.raycastTarget = false;
    return tile;
}

Button& CardButton(SceneObject& card, const std::string& name, const std::string& icon, float x) {
    const float half = Saved::kCardButton / 2;
    Button& button = MakeIconButton(card, name, "UI/Icons/" + icon + ".png", {x, Saved::kCardHeight / 2 - half - 6},
                                    Saved::kCardButton);
    return button;
}

// A card: its backdrop (the list puts the miniature second, over it), delete and update.
SceneObject& MakeCardTemplate(Application& app, const std::string& name, const char* panel, float pivot) {
    SceneObject& card = app.CreateTemplate(name);
    RectTransform& rect = card.AddRect();
    rect.sizeDelta = {Saved::kCardWidth, Saved::kCardHeight};
    // The list puts the miniature's feet a little above the card's foot.
    rect.pivot = {0.5f, pivot};
    card.SetActive(false);
    SceneObject& backdrop = UiStretch(card, "Backdrop");
    Image& image = AddImage(backdrop, SlicedPackSprite(app, panel, {Saved::kCardWidth, Saved::kCardHeight}, 60, 36));
    auto& button = card.AddComponent<Button>();
    button.targetGraphic = &image;
    auto& presetCard = card.AddComponent<PresetCard>();
    const float corner = Saved::kCardWidth / 2 - Saved::kCardButton / 2 - 4;
    presetCard.exclude = &CardButton(card, "Delete", "Delete", -corner);
    presetCard.updatePreset = &CardButton(card, "Update", "Reset", corner);
    return card;
}

// A character placed in a scene: a clear rectangle over its body (what a finger presses and
// the delete area feels), the drag, and the preset it came from. The body copy goes inside at
// the body's own pivot, so both rectangles cover the same place.
SceneObject& MakeDragTemplate(Application& app, const std::string& name, const SceneObject& body, float scale) {
    SceneObject& placed = app.CreateTemplate(name);
    RectTransform& rect = placed.AddRect();
    rect.sizeDelta = body.rect()->sizeDelta;
    rect.pivot = body.rect()->pivot;
    placed.transform.localScale = {scale, scale, scale};
    placed.SetActive(false);
    AddImage(placed, nullptr, {1, 1, 1, 0});
    placed.AddComponent<BoxCollider2D>();
    placed.AddComponent<Drag>();
    placed.AddComponent<PresetInformation>();
    return placed;
}

}  // namespace

void BuildPresetList(SavedStudioParts& parts) {
    StudioScreenParts& screen = *parts.screen;
    Application& app = *screen.app;
    SavePresets& presets = *parts.savePresets;
    UIObjects& objects = *screen.uiObjects;

    objects.showPresetsButton = &CaptionedButton(*screen.ui, "ShowPresetsButton", "Save", "button_SavePreset_TEXT",
                                                 {Saved::kModeButtonX, Saved::kSaveButtonY}, Saved::kModeButton,
                                                 presets, "SavePresets.ShowPresetScreen")
                                     .object();
    objects.showPresetsButton->rect()->anchorMin = objects.showPresetsButton->rect()->anchorMax = {0, 1};

    // Over the whole bottom panel: in the save-character mode the title takes the category
    // bar's place; in the scene editor only the list shows, under the editor's tabs.
    SceneObject* panel = screen.ui->Find("BottomPanel");
    SceneObject& window = UiStretch(panel ? *panel : *screen.ui, "PresetWindow");
    window.SetActive(false);
    objects.presetWindow = &window;
    objects.showPresetsButtonClose = &BuildTitleBar(window, presets);

    const Vec2 listSize{Layout::kPanelInner, Layout::kGridHeight};
    SceneObject& listPlace =
        UiRect(window, "PresetScreen", {0, -(12 + Layout::kCategoryHeight + 10) - listSize.y / 2}, listSize, {0.5f, 1});
    AddImage(listPlace, SlicedPackSprite(app, "UI/Panel.png", listSize, 60));
    listPlace.SetActive(false);
    presets.presetScreen = &listPlace;
    ScrollView list = MakeScrollView(listPlace, "Scroll", {0, 0}, listSize, true);
    RectTransform& content = *list.content->rect();
    content.anchorMin = {0, 0};
    content.anchorMax = {0, 1};
    content.pivot = {0, 0.5f};
    content.sizeDelta = {0, 0};
    auto& row = list.content->AddComponent<HorizontalLayoutGroup>();
    row.spacing = 16;
    row.padding = {16, 16, (listSize.y - Saved::kCardHeight) / 2, 0};
    auto& fit = list.content->AddComponent<ContentSizeFitter>();
    fit.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit.verticalFit = ContentSizeFitter::FitMode::Unconstrained;
    list.scroll->content = list.content;
    presets.localToInstantiate = list.content;
    objects.savePresetButton = &BuildSaveTile(*list.content, presets);

    presets.presetIconTemplateDoll = &MakeCardTemplate(app, "PresetCardDoll", "UI/PanelLilac.png", 0.06f);
    presets.presetIconTemplatePet = &MakeCardTemplate(app, "PresetCardPet", "UI/PanelMint.png", -0.25f);
    presets.dollSizeOnCard = Saved::kDollSizeOnCard;
    presets.petSizeOnCard = Saved::kPetSizeOnCard;
    presets.dollDragTemplate =
        &MakeDragTemplate(app, "PresetDollDrag", *presets.dollBodyController, Saved::kPlacedDollScale);
    presets.petDragTemplate =
        &MakeDragTemplate(app, "PresetPetDrag", *presets.petBodyController, Saved::kPlacedPetScale);
}

}  // namespace tw
