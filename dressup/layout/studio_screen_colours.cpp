// The Studio's colour pickers: the hair and brow strip with its all-hair switch, the scene
// editor's prop-colour strip, and the skin-tone palette.
#include <array>

#include "dressup/colors.h"
#include "dressup/html_color.h"
#include "dressup/layout/studio_screen_parts.h"
#include "dressup/panel_toggles.h"
#include "dressup/set_draggable_color.h"
#include "dressup/set_outfit.h"
#include "dressup/skin_controller.h"
#include "localisation/bind_text.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/toggle.h"
#include "shell/animate_window.h"
#include "shell/shell_ui_kit.h"
#include "shell/shown_hidden_calls.h"
#include "shell/ui_objects.h"

namespace tw {

namespace {

using Layout = StudioLayout;

// A white disc that takes any tint.
constexpr const char* kSwatchSprite = "Assets/Clothes/DraggableIcons/DraggableShape/3.png";
constexpr float kSwatch = 80;
// The left column, where the skin-tone palette is; the hair colours cover it while open, three
// across so that they end where the palette does, clear of the buttons under it.
constexpr Vec2 kLeftColumn{100, -470};
constexpr Vec2 kHairPanelPosition{124, -470};
constexpr Vec2 kHairPanelSize{224, 442};
constexpr float kHairSwatch = 60;

constexpr std::array<const char*, 10> kHairColours = {"FFB08D", "3B2A2A", "7A4B32", "C9783F", "F2CF7E",
                                                      "F7EEDD", "E0566A", "F49AC8", "9D86F0", "8FD3F5"};
constexpr std::array<const char*, 9> kShapeColours = {"FFFFFF", "FF8FB1", "FFC36E", "FFE780", "9EE6B8",
                                                      "8FD3F5", "B9A5F7", "C98A6B", "5A4A63"};

// A panel that grows open when shown.
SceneObject& MakeSwatchPanel(SceneObject& parent, const std::string& name, const char* sprite, Vec2 position, Vec2 size,
                             Vec2 anchor, Vec2 pivot) {
    SceneObject& panel = UiRect(parent, name, position, size, anchor);
    panel.rect()->pivot = pivot;
    AddImage(panel, SlicedPackSprite(parent.app(), sprite, size, 60));
    auto& animate = panel.AddComponent<AnimateWindow>();
    animate.objectToAnimate = &panel;
    animate.windowToHide = &panel;
    panel.SetActive(false);
    return panel;
}

// Swatches in rows of `columns`, from `position` below the top of the panel.
SceneObject& MakeSwatchGrid(SceneObject& panel, Vec2 position, Vec2 size, int columns, float cell = kSwatch,
                            float spacing = 10) {
    SceneObject& grid = UiRect(panel, "Swatches", position, size, {0.5f, 1});
    grid.rect()->pivot = {0.5f, 1};
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {cell, cell};
    layout.cellSpacing = {spacing, spacing};
    layout.constraintCount = columns;
    const float across = static_cast<float>(columns) * cell + static_cast<float>(columns - 1) * spacing;
    layout.padding = {(size.x - across) / 2, 0, 0, 0};
    return grid;
}

Button& MakeSwatch(SceneObject& row, const char* colour, float size = kSwatch) {
    Application& app = row.app();
    SceneObject& swatch = UiRect(row, std::string("Swatch") + colour, {0, 0}, {size, size});
    Image& image = AddImage(swatch, PackSprite(app, kSwatchSprite),
                            ParseHtmlColor(std::string("#") + colour).value_or(Color::White()));
    image.preserveAspect = true;
    auto& button = swatch.AddComponent<Button>();
    button.targetGraphic = &image;
    // The press darkens the swatch through its state tint only; its colour stays its own.
    return button;
}

Toggle& MakeAllHairToggle(SceneObject& strip) {
    Application& app = strip.app();
    // A tick box, so it does not pass for one more colour.
    const Vec2 size{76, 76};
    SceneObject& toggleObject = UiRect(strip, "AllHair", {0, -62}, size, {0.5f, 1});
    Image& box = AddImage(toggleObject, SlicedPackSprite(app, "UI/Panel.png", size, 40));
    SceneObject& check = UiStretch(toggleObject, "Checkmark", 8);
    Image& mark = AddImage(check, PackSprite(app, "UI/Icons/Check.png"));
    mark.raycastTarget = false;
    mark.preserveAspect = true;
    auto& toggle = toggleObject.AddComponent<Toggle>();
    toggle.targetGraphic = &box;
    toggle.graphic = &mark;
    toggle.isOn = false;
    BindText(AddLabel(UiRect(toggleObject, "Label", {0, -60}, {kHairPanelSize.x - 16, 34}), "", 27,
                      TextAnchor::MiddleCenter, ShellColours::kInk, FontStyle::Bold),
             "allHair_TEXT");
    return toggle;
}

// A tile that shows or hides a part of both characters: the part's category picture, bright
// while the part shows, faint while it is hidden.
template <class PanelToggle>
Toggle& MakePartToggle(SceneObject& grid, const std::string& name, std::string_view category, SetOutfit& setOutfit) {
    Application& app = grid.app();
    SceneObject& tile = UiRect(grid, name, {0, 0}, {kHairSwatch, kHairSwatch});
    const SpritePtr picture = PackSprite(app, "UI/Categories/" + std::string(category) + ".png");
    Image& faint = AddImage(tile, picture, {1, 1, 1, 0.35f});
    faint.preserveAspect = true;
    Image& bright = AddImage(UiStretch(tile, "On"), picture);
    bright.preserveAspect = true;
    bright.raycastTarget = false;
    auto& toggle = tile.AddComponent<Toggle>();
    toggle.targetGraphic = &faint;
    toggle.graphic = &bright;
    for (bool pet : {false, true}) {
        Image* slot = setOutfit.Slot(category, pet);
        if (!slot) continue;
        auto& part = tile.AddComponent<PanelToggle>();
        part.panel = &slot->object();
        toggle.onValueChanged.AddDynamicCall(part, std::string(PanelToggle::kTypeName) + ".ChangePanelState");
    }
    return toggle;
}

void BuildHairPanel(StudioScreenParts& parts) {
    SceneObject& windows = UiStretch(*parts.ui, "ColorsWindows");
    auto& colors = windows.AddComponent<Colors>();
    SceneObject& panel = MakeSwatchPanel(windows, "ColorWindow", "UI/PanelSky.png", kHairPanelPosition, kHairPanelSize,
                                         {0, 1}, {0.5f, 1});
    colors.colorsWindow = &panel;
    colors.enableAllHair = &MakeAllHairToggle(panel);
    SceneObject& grid = MakeSwatchGrid(panel, {0, -150}, {kHairPanelSize.x, 264}, 3, kHairSwatch, 8);
    for (const char* colour : kHairColours) {
        Button& swatch = MakeSwatch(grid, colour, kHairSwatch);
        swatch.onClick.AddPersistentCall(colors, "Colors.SetHairColor");
        AddClickSound(swatch);
    }
    // After the swatches: the front hair and the brows can be put out of the way while the
    // colours are chosen; closing the window (another category) shows them again.
    Toggle& hair = MakePartToggle<ToggleHairFront>(grid, "FrontHairToggle", "Hair", *parts.setOutfit);
    Toggle& brows = MakePartToggle<ToggleBrowns>(grid, "BrowsToggle", "Eyebrows", *parts.setOutfit);
    auto& shownHidden = panel.AddComponent<ShownHiddenCalls>();
    shownHidden.onlyItsOwn = true;  // a photo hides the interface, not the window
    for (Toggle* toggle : {&hair, &brows}) shownHidden.onHidden.AddPersistentCall(*toggle, "Toggle.SetIsOn", {true});
    parts.setOutfit->colorsWindows = &windows;
}

void BuildShapeStrip(StudioScreenParts& parts) {
    // The scene editor shows no character: its strip sits just above the bottom panel.
    const Vec2 size{1040, 120};
    SceneObject& strip = MakeSwatchPanel(*parts.ui, "DraggablesColorsWindow", "UI/PanelMint.png",
                                         {0, Layout::kPanelTop + 10}, size, {0.5f, 0}, {0.5f, 0});
    auto& colouring = strip.AddComponent<SetDraggableColor>();
    SceneObject& row = MakeSwatchGrid(strip, {0, -20}, {size.x, kSwatch}, static_cast<int>(kShapeColours.size()));
    for (const char* colour : kShapeColours) AddClickSound(MakeSwatch(row, colour));
    colouring.whereColorsAre = &row;
    parts.uiObjects->draggablesColorsWindow = &strip;
}

void BuildSkinPalette(StudioScreenParts& parts) {
    Application& app = *parts.app;
    const Vec2 size{170, 450};
    SceneObject& palette = UiRect(*parts.ui, "SkinPalette", kLeftColumn, size, {0, 1});
    palette.rect()->pivot = {0.5f, 1};
    AddImage(palette, SlicedPackSprite(app, "UI/PanelLilac.png", size, 60));
    SceneObject& tones = UiStretch(palette, "Tones", 10);
    auto& grid = tones.AddComponent<GridLayoutGroup>();
    grid.cellSize = {70, 70};
    grid.cellSpacing = {10, 12};
    grid.constraintCount = 2;
    grid.padding = {5, 5, 12, 0};

    SceneObject& entry = app.CreateTemplate("SkinTone");
    entry.AddRect().sizeDelta = {70, 70};
    Image& image = AddImage(entry, nullptr);
    image.preserveAspect = true;
    entry.AddComponent<Button>().targetGraphic = &image;

    auto& skin = palette.AddComponent<Skincontroller>();
    skin.panelcontrol = &tones;
    skin.templatecontrol = &image;
    skin.setOutfit = parts.setOutfit;
}

}  // namespace

void BuildStudioColours(StudioScreenParts& parts) {
    BuildSkinPalette(parts);
    BuildHairPanel(parts);
    BuildShapeStrip(parts);
}

}  // namespace tw
