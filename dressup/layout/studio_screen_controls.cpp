// The Studio's controls around the character: the coin display, the doll/pet switch, the
// zoom, layer and reset buttons, and the first-start choice between doll and pet.
#include <filesystem>

#include "catalogue/player_character.h"
#include "dressup/change_outfit_order.h"
#include "dressup/character_zoom.h"
#include "dressup/layout/studio_screen_parts.h"
#include "dressup/reset.h"
#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "localisation/bind_text.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/shell_ui_kit.h"
#include "shell/ui_objects.h"

namespace tw {

namespace {

using Layout = StudioLayout;

// A side button with its caption underneath.
Button& SideButton(SceneObject& column, const std::string& name, const std::string& icon, const char* captionKey,
                   float y, Component& target, const std::string& operation, std::vector<OpValue> arguments = {}) {
    Button& button =
        MakeBoundIconButton(column, name, icon, {0, y}, Layout::kSideButton, target, operation, std::move(arguments));
    // The text starts empty because BindText fills it from captionKey. The offset follows the
    // button size: -116 / 2 - 16 puts the caption 74 units below the button's middle, and a step
    // of kSideSpacing (156) leaves room for it above the next button.
    BindText(MakeLabel(button.object(), "Caption", "", {0, -Layout::kSideButton / 2 - 16}, {190, 34}, 27,
                       TextAnchor::MiddleCenter, ShellColours::kInk, FontStyle::Bold),
             captionKey);
    return button;
}

void BuildCoinDisplay(StudioScreenParts& parts) {
    Application& app = *parts.app;
    const Vec2 size{330, 104};
    // The x position is the margin plus half the width: 40 + 330 / 2 = 205, measured from the top
    // left corner, so the backdrop starts 40 units from the edge.
    SceneObject& place = UiRect(*parts.ui, "CoinPlace", {40 + size.x / 2, -90}, size, {0, 1});
    AddImage(place, SlicedPackSprite(app, "UI/Panel.png", size, 60));
    Image& coin = AddImage(UiRect(place, "CoinIcon", {58, 0}, {84, 84}, {0, 0.5f}), PackSprite(app, "UI/Coin.png"));
    coin.raycastTarget = false;
    coin.preserveAspect = true;
    // The wallet's label, made with the wardrobe, sits on the backdrop.
    if (SceneObject* coins = parts.ui->Find(ScenePaths::kCoins)) {
        // Moved under the backdrop before the rect is set, because the anchors and position below
        // are meant relative to the backdrop.
        coins->SetParent(&place);
        RectTransform& rect = *coins->rect();
        // With anchor and pivot both on the left middle, x = 112 is the label's left edge. The
        // coin is centred at 58 and 84 wide, so it ends at 100 and leaves a gap of 12.
        rect.anchorMin = rect.anchorMax = {0, 0.5f};
        rect.pivot = {0, 0.5f};
        rect.anchoredPosition = {112, 2};
        rect.sizeDelta = {200, 90};
        if (auto* label = coins->GetComponent<Text>()) {
            label->fontSize = 56;
            label->fontStyle = FontStyle::Bold;
            label->alignment = TextAnchor::MiddleLeft;
            label->color = ShellColours::kInk;
            label->raycastTarget = false;
        }
    }
    // Set even when no wallet label was found, so the backdrop is known to UIObjects either way.
    parts.uiObjects->moneyPlace = &place;
}

// The doll button is stored as boyChangeButton and the pet button as girlChangeButton. Both run
// operations on SetOutfit, which also gets the column that holds them. The offsets 80 and -76 lie
// 156 apart, the same step as kSideSpacing.
void BuildCharacterSwitch(StudioScreenParts& parts) {
    SetOutfit& setOutfit = *parts.setOutfit;
    SceneObject& column = UiRect(*parts.ui, "GenderButtons", {100, -290}, {170, 310}, {0, 1});
    setOutfit.boyChangeButton =
        &SideButton(column, "DollButton", "Doll", "button_Doll_TEXT", 80, setOutfit, "SetOutfit.SetAsDoll").object();
    setOutfit.girlChangeButton =
        &SideButton(column, "PetButton", "Pet", "button_Pet_TEXT", -76, setOutfit, "SetOutfit.SetAsPet").object();
    setOutfit.genderButtonsPlace = &column;
}

void BuildViewButtons(StudioScreenParts& parts) {
    SetOutfit& setOutfit = *parts.setOutfit;
    // Below the configuration and rate buttons of the top right corner.
    SceneObject& column = UiRect(*parts.ui, "ViewButtons", {-100, -660}, {170, 640}, {1, 1});
    // The components behind these buttons live on the column itself and are added first, since
    // each button's click is bound to a component that must already exist.
    auto& order = column.AddComponent<ChangeOutfitOrder>();
    order.setOutfit = &setOutfit;
    auto& zoom = column.AddComponent<CharacterZoom>();
    // The body controllers are read from SetOutfit here, once, so they must be assigned before the
    // controls are built.
    zoom.boyBody = setOutfit.boyBodyController;
    zoom.girlBody = setOutfit.girlBodyController;
    auto& reset = column.AddComponent<Reset>();
    reset.setOutfit = &setOutfit;

    // Four buttons centred on the column: 1.5, 0.5, -0.5 and -1.5 steps of 156 give 234, 78, -78
    // and -234.
    const float step = Layout::kSideSpacing;
    SideButton(column, "ZoomButton", "Zoom", "button_Zoom_TEXT", 1.5f * step, zoom, "CharacterZoom.DoZoom");
    // Both layer buttons run the same operation and differ only in the argument: 1 for the coat, 2
    // for the outfit.
    SideButton(column, "CoatFrontButton", "LayerUp", "button_CoatFront_TEXT", 0.5f * step, order,
               "ChangeOutfitOrder.ChangerOrder", {1});
    SideButton(column, "OutfitFrontButton", "LayerDown", "button_OutfitFront_TEXT", -0.5f * step, order,
               "ChangeOutfitOrder.ChangerOrder", {2});
    parts.uiObjects->resetCharacter =
        &SideButton(column, "ResetButton", "Reset", "button_Reset_TEXT", -1.5f * step, reset, "Reset.resetAllClothes")
             .object();
}

// The whole card is one button. With cards 330 wide at x = -190 and 190, the gap between them is
// 380 - 330 = 50, and their outer edges at 355 stay inside the panel's half width of 430.
Button& ChoiceCard(SceneObject& panel, const std::string& name, const std::string& icon, const char* captionKey,
                   float x, SetOutfit& setOutfit, const std::string& operation) {
    Application& app = panel.app();
    const Vec2 size{330, 460};
    SceneObject& card = UiRect(panel, name, {x, -40}, size);
    Image& image = AddImage(card, SlicedPackSprite(app, "UI/PanelSky.png", size, 60));
    auto& button = card.AddComponent<Button>();
    button.targetGraphic = &image;
    // The operation is bound by its text name, so the compiler does not notice a misspelt one.
    button.onClick.AddPersistentCall(setOutfit, operation);
    AddClickSound(button);
    Image& picture =
        AddImage(UiRect(card, "Picture", {0, 50}, {240, 240}), PackSprite(app, "UI/Icons/" + icon + ".png"));
    // The picture lies over the card's own image and must not catch the tap meant for the card.
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    BindText(MakeLabel(card, "Caption", "", {0, -150}, {300, 70}, 52, TextAnchor::MiddleCenter, ShellColours::kTitle,
                       FontStyle::Bold),
             captionKey);
    return button;
}

// Shown at the first start of the studio, before there is a save game.
void BuildChoiceScreen(StudioScreenParts& parts) {
    Application& app = *parts.app;
    SetOutfit& setOutfit = *parts.setOutfit;
    SceneObject& screen = UiStretch(*parts.ui, "GenderChooseScreen");
    AddImage(screen, nullptr, ShellColours::kDim);
    const Vec2 size{860, 820};
    SceneObject& panel = UiRect(screen, "Panel", {0, 60}, size);
    AddImage(panel, SlicedPackSprite(app, "UI/Panel.png", size, 60));
    BindText(MakeLabel(panel, "Title", "", {0, 320}, {780, 90}, 60, TextAnchor::MiddleCenter, ShellColours::kTitle,
                       FontStyle::Bold),
             "chooseCharacter_Title_TEXT");
    ChoiceCard(panel, "DollCard", "Doll", "button_Doll_TEXT", -190, setOutfit, "SetOutfit.SetAsDoll");
    ChoiceCard(panel, "PetCard", "Pet", "button_Pet_TEXT", 190, setOutfit, "SetOutfit.SetAsPet");
    const auto saveFile = app.options().paths.persistentData / "SaveGame" / "savegame.save";
    std::error_code error;
    // The overload with an error code does not throw. If the check fails it returns false, and the
    // choice is shown as if there were no save. The file is looked up only once, while the screen
    // is built.
    screen.SetActive(!std::filesystem::exists(saveFile, error));
    setOutfit.genderChooseScreen = &screen;
}

}  // namespace

Button& MakeBoundIconButton(SceneObject& parent, const std::string& name, const std::string& icon, Vec2 position,
                            float diameter, Component& target, const std::string& operation,
                            std::vector<OpValue> arguments) {
    // The icon is given without folder or extension: "Zoom" becomes "UI/Icons/Zoom.png".
    Button& button = MakeIconButton(parent, name, "UI/Icons/" + icon + ".png", position, diameter);
    button.onClick.AddPersistentCall(target, operation, std::move(arguments));
    return button;
}

// Needs app, ui, setOutfit and uiObjects in parts, as they are dereferenced without a check. The
// wallet's label has to be under ui already to be moved onto the coin backdrop.
void BuildStudioControls(StudioScreenParts& parts) {
    BuildCoinDisplay(parts);
    BuildCharacterSwitch(parts);
    BuildViewButtons(parts);
    BuildChoiceScreen(parts);
}

}  // namespace tw
