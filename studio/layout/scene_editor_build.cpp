// The scene editor's own parts: the "Scene" button, the tabs of saved characters at the end of
// the editor's bar, the tools along the top (size and angle sliders, layers, mirror, delete,
// clear), the delete area that takes their place while an object moves, and what placed props
// and balloons need to be pressed, dragged and edited.
#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "localisation/bind_text.h"
#include "platform/core/application.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/hidden_in_pictures.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/shell_ui_kit.h"
#include "shell/ui_objects.h"
#include "studio/adjust_presets.h"
#include "studio/clear_preset_scene.h"
#include "studio/colisor.h"
#include "studio/drag.h"
#include "studio/flip_object.h"
#include "studio/flip_preset.h"
#include "studio/global_objects.h"
#include "studio/hide_in_scene_editor.h"
#include "studio/layout/saved_studio_parts.h"
#include "studio/open_input.h"
#include "studio/save_presets.h"
#include "studio/selection_outline.h"

namespace tw {

namespace {

using Layout = StudioLayout;
using Saved = SavedStudioLayout;

constexpr Color kFill{0.85f, 0.33f, 0.53f, 1};

void BuildEditSceneButton(SavedStudioParts& parts) {
    StudioScreenParts& screen = *parts.screen;
    Button& button = CaptionedButton(*screen.ui, "EditScene", "Palette", "button_EditScene_TEXT",
                                     {Saved::kModeButtonX, Saved::kSceneButtonY}, Saved::kModeButton,
                                     *parts.savePresets, "SavePresets.ShowPresetScreenInstantiate");
    button.object().rect()->anchorMin = button.object().rect()->anchorMax = {0, 1};
    // Shown while the editor is open: the way back to dressing.
    Button& close = MakeBoundIconButton(button.object(), "Close", "Close", {44, 44}, 56, *parts.savePresets,
                                        "SavePresets.ShowPresetScreenInstantiate");
    close.object().SetActive(false);
    screen.uiObjects->editScene = &button.object();
    screen.uiObjects->closeEditScene = &close.object();
}

// The saved dolls and pets, after the props, backgrounds and frames; the others hide the list.
void BuildCharacterTabs(SavedStudioParts& parts) {
    SetOutfit& setOutfit = *parts.screen->setOutfit;
    SceneObject* bar = setOutfit.accessoriesCategories.get();
    if (!bar) return;
    for (SceneObject* tab : bar->children())
        if (auto* button = tab->GetComponent<Button>())
            button->onClick.AddPersistentCall(*parts.savePresets, "SavePresets.HidePresetScreen");
    struct Tab {
        const char* name;
        const char* icon;
        const char* character;
    };
    for (const Tab tab : {Tab{"Idols", "Doll", "doll"}, Tab{"Babies", "Pet", "babydoll"}})
        MakeBoundIconButton(*bar, tab.name, tab.icon, {0, 0}, Layout::kCategoryButton, *parts.savePresets,
                            "SavePresets.ChangeCharacterToInstantiate", {std::string(tab.character)});
}

Slider& MakeSlider(SceneObject& tools, const std::string& name, const char* captionKey, float y, float low,
                   float high) {
    Application& app = tools.app();
    BindText(MakeLabel(tools, name + "Caption", "", {-318, y}, {140, 60}, 34, TextAnchor::MiddleLeft,
                       ShellColours::kInk, FontStyle::Bold),
             captionKey);
    SceneObject& object = UiRect(tools, name, {-110, y}, {250, 30});
    auto& slider = object.AddComponent<Slider>();
    slider.minValue = low;
    slider.maxValue = high;
    AddImage(UiStretch(object, "Background"), PillSprite(app, "UI/ButtonGrey.png", {250, 30}));
    SceneObject& fill = UiStretch(UiStretch(object, "Fill Area"), "Fill");
    AddImage(fill, nullptr, kFill);
    SceneObject& handle = UiRect(UiStretch(object, "Handle Slide Area"), "Handle", {0, 0}, {64, 64}, {0, 0.5f});
    slider.targetGraphic = &AddImage(handle, PackSprite(app, "UI/Icons/Star.png"));
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    return slider;
}

// Along the top, over the picture's sky: the two sliders, then the buttons.
SceneObject& BuildTools(SavedStudioParts& parts) {
    StudioScreenParts& screen = *parts.screen;
    Application& app = *screen.app;
    SavePresets& presets = *parts.savePresets;
    SceneObject& related = UiStretch(*screen.ui, "PresetsRelated");
    const Vec2 size{Saved::kToolsWidth, Saved::kToolsHeight};
    SceneObject& tools = UiRect(related, "PositionPresets", {Saved::kToolsX, Saved::kToolsY}, size, {0.5f, 1});
    AddImage(tools, SlicedPackSprite(app, "UI/Panel.png", size, 60));
    tools.SetActive(false);
    presets.presetAdjustments_UI = &tools;

    Slider& sizeSlider = MakeSlider(tools, "Size", "presetSize_TEXT", 38, Saved::kMinSize, Saved::kMaxSize);
    auto& sizer = sizeSlider.object().AddComponent<AdjustSizePreset>();
    sizer.savePresets = &presets;
    sizeSlider.SetValueWithoutNotify(1);
    Slider& rotate = MakeSlider(tools, "Rotate", "presetRotate_TEXT", -40, -180, 180);
    auto& turner = rotate.object().AddComponent<AdjustRotationPreset>();
    turner.savePresets = &presets;
    rotate.onValueChanged.AddPersistentCall(turner, "AdjustRotationPreset.ChangeTheRotation");

    auto& mirror = tools.AddComponent<FlipPreset>();
    mirror.savePresets = &presets;
    auto& clear = tools.AddComponent<ClearPresetScene>();
    clear.setOutfit = screen.setOutfit;
    clear.savePresets = &presets;
    constexpr float kButton = 84, kFirst = 60, kStep = 84;
    MakeBoundIconButton(tools, "LayerUp", "LayerUp", {kFirst, 0}, kButton, presets, "SavePresets.MoveUpObject");
    MakeBoundIconButton(tools, "LayerDown", "LayerDown", {kFirst + kStep, 0}, kButton, presets,
                        "SavePresets.MoveDownObject");
    MakeBoundIconButton(tools, "Mirror", "Flip", {kFirst + 2 * kStep, 0}, kButton, mirror, "FlipPreset.MirrorPreset");
    MakeBoundIconButton(tools, "Delete", "Delete", {kFirst + 3 * kStep, 0}, kButton, presets,
                        "SavePresets.DeleteCurrentObject");
    MakeBoundIconButton(tools, "Clear", "Reset", {kFirst + 4 * kStep, 0}, kButton, clear,
                        "ClearPresetScene.ClearScene");

    // While an object moves, the bottom panel and the tools step aside.
    auto& halves = related.AddComponent<GlobalObjects>();
    halves.firstUiHalfToBeHiddenToAdd = screen.ui->Find("BottomPanel");
    halves.secondUiHalfToBeHiddenToAdd = &tools;

    // The editor shows no dressed character: its skin tones and view switches would do nothing.
    auto& dressingOnly = related.AddComponent<HideInSceneEditor>();
    for (const char* path : {"SkinPalette", "ViewButtons/ZoomButton", "ViewButtons/CoatFrontButton",
                             "ViewButtons/OutfitFrontButton"})
        if (SceneObject* control = screen.ui->Find(path)) dressingOnly.objects.push_back(control);
    return related;
}

// Where the tools are: an object let go here is removed. Its bin shows while one moves.
void BuildDeleteArea(SavedStudioParts& parts) {
    StudioScreenParts& screen = *parts.screen;
    Application& app = *screen.app;
    const Vec2 size{Saved::kToolsWidth, Saved::kToolsHeight};
    SceneObject& area = UiRect(*screen.ui, "DeleteDraggable", {Saved::kToolsX, Saved::kToolsY}, size, {0.5f, 1});
    area.AddComponent<BoxCollider2D>().isTrigger = true;
    auto& colisor = area.AddComponent<Colisor>();
    SceneObject& icon = UiRect(area, "Icon", {0, 0}, {150, 150});
    Image& bin = AddImage(icon, PackSprite(app, "UI/Icons/Delete.png"));
    bin.raycastTarget = false;
    bin.preserveAspect = true;
    icon.SetActive(false);
    colisor.objectToBeShown = &icon;
    area.SetActive(false);
    screen.uiObjects->deleteDraggable = &area;
}

// Placed props and balloons: pressed and dragged, felt by the delete area; a balloon's own
// buttons edit its text and flip its picture, and show only while it is selected.
void PreparePlacedTemplates(SavedStudioParts& parts) {
    SetOutfit& setOutfit = *parts.screen->setOutfit;
    if (SceneObject* prop = setOutfit.DraggableTemplate.get()) {
        prop->AddComponent<BoxCollider2D>();
        prop->AddComponent<Drag>();
    }
    SceneObject* balloon = setOutfit.speechBalloonTemplate.get();
    if (!balloon) return;
    balloon->AddComponent<BoxCollider2D>();
    balloon->AddComponent<Drag>();
    if (SceneObject* text = balloon->Find("Text"))
        if (auto* label = text->GetComponent<Text>()) label->raycastTarget = false;
    SceneObject* edit = balloon->Find("ChangeText");
    SceneObject* flip = balloon->Find("Flip");
    // Tools, not part of the picture.
    for (SceneObject* tool : {edit, flip})
        if (tool) tool->AddComponent<HiddenInPictures>();
    if (edit) {
        auto& input = edit->AddComponent<OpenInput>();
        if (auto* button = edit->GetComponent<Button>()) {
            AddClickSound(*button);
            button->onClick.AddPersistentCall(input, "OpenInput.EnableInputscreen");
        }
        edit->SetActive(false);
    }
    if (flip) {
        auto& turn = flip->AddComponent<FlipObject>();
        turn.wichObject = balloon->Find(ScenePaths::kSpeechBalloonImage);
        if (auto* button = flip->GetComponent<Button>()) {
            AddClickSound(*button);
            button->onClick.AddPersistentCall(turn, "FlipObject.FlipVertically");
        }
        flip->SetActive(false);
    }
}

// The outline round the selected object, under the rest of the interface: a pink line with
// a white one inside it, so it shows on light and dark pictures alike.
void BuildSelectionOutline(SavedStudioParts& parts) {
    StudioScreenParts& screen = *parts.screen;
    SceneObject& place = UiStretch(*screen.ui, "SelectionOutline");
    place.SetSiblingIndex(0);
    SceneObject& frame = UiRect(place, "Frame", {0, 0}, {100, 100});
    struct Line {
        Color colour;
        float inset, width;
    };
    for (const Line line : {Line{kFill, 0, 7}, Line{ShellColours::kWhite, 7, 3}}) {
        const float w = line.width, i = line.inset;
        // Along each edge of the frame, `inset` in from it: anchors, pivot, position, size.
        for (const RectPlacement edge : {RectPlacement{{0, 1}, {1, 1}, {0.5f, 1}, {0, -i}, {-2 * i, w}},
                                         RectPlacement{{0, 0}, {1, 0}, {0.5f, 0}, {0, i}, {-2 * i, w}},
                                         RectPlacement{{0, 0}, {0, 1}, {0, 0.5f}, {i, 0}, {w, -2 * i}},
                                         RectPlacement{{1, 0}, {1, 1}, {1, 0.5f}, {-i, 0}, {w, -2 * i}}})
            AddImage(CreateUiObject(frame, "Line", edge), nullptr, line.colour).raycastTarget = false;
    }
    frame.SetActive(false);
    auto& outline = place.AddComponent<SelectionOutline>();
    outline.savePresets = parts.savePresets;
    outline.frame = &frame;
}

}  // namespace

void BuildSceneEditor(SavedStudioParts& parts) {
    BuildSelectionOutline(parts);
    BuildEditSceneButton(parts);
    BuildCharacterTabs(parts);
    BuildTools(parts);
    BuildDeleteArea(parts);
    PreparePlacedTemplates(parts);
}

}  // namespace tw
