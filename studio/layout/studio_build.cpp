// The saved characters and the scene editor, assembled in the Studio.
#include "studio/layout/studio_build.h"

#include "dressup/set_outfit.h"
#include "localisation/bind_text.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/layout/shell_objects.h"
#include "shell/shell_ui_kit.h"
#include "shell/ui_objects.h"
#include "studio/layout/saved_studio_parts.h"
#include "studio/save_presets.h"
#include "studio/save_scene.h"
#include "studio/set_preset_outfit.h"

namespace tw {

// The caption is a child of the button, so it moves and hides with it. Its y is half the diameter
// plus 18, half its own height of 36, below the button's origin: a diameter of 88 gives -44 - 18 =
// -62.
Button& CaptionedButton(SceneObject& parent, const std::string& name, const std::string& icon, const char* captionKey,
                        Vec2 position, float diameter, BoundCall click) {
    Button& button = MakeBoundIconButton(parent, name, icon, position, diameter, std::move(click));
    BindText(MakeLabel(button.object(), "Caption", "", {0, -diameter / 2 - 18}, {220, 36}, 28, TextAnchor::MiddleCenter,
                       ShellColours::kInk, FontStyle::Bold),
             captionKey);
    return button;
}

// The three components are added and linked before any screen part is built, because the builders
// bind buttons to them through `parts`: the scene button, for instance, dereferences `savePresets`
// at once. `handler`, `setOutfit` and `canvas` are used unchecked here, so the caller must have
// set them.
SavedStudioObjects BuildSavedCharactersAndScenes(StudioScreenParts& screen) {
    SceneObject& handler = *screen.handler;
    SavedStudioParts parts;
    parts.screen = &screen;
    parts.setPresetOutfit = &handler.AddComponent<SetPresetOutfit>();
    parts.savePresets = &handler.AddComponent<SavePresets>();
    parts.saveScene = &handler.AddComponent<SaveScene>();
    parts.setPresetOutfit->setOutfit = screen.setOutfit;

    SavePresets& presets = *parts.savePresets;
    presets.setOutfit = screen.setOutfit;
    presets.setPresetOutfit = parts.setPresetOutfit;
    presets.uIObjects = screen.uiObjects;
    // The doll is the boy body and the pet the girl body; PresetCard copies these two when it
    // places a character in a scene.
    presets.dollBodyController = screen.setOutfit->boyBodyController;
    presets.petBodyController = screen.setOutfit->girlBodyController;
    presets.defaultDecoration = screen.canvas->Find("Decoration");

    SaveScene& scenes = *parts.saveScene;
    scenes.savePresets = &presets;
    scenes.setOutfit = screen.setOutfit;
    scenes.setPresetOutfit = parts.setPresetOutfit;

    // All four run before the loop below, which finds their parts by name. A name it can't find is
    // skipped silently, so a renamed part would no longer be moved below the windows.
    BuildPresetList(parts);
    BuildSceneEditor(parts);
    BuildSavedScenes(parts);
    BuildInputTextScreen(parts);
    // Built after the pop-up windows, these would stay lit and tappable over an open window.
    for (const char* name : {"ShowPresetsButton", "EditScene", "PresetsRelated", "SceneButtons"})
        if (SceneObject* part = screen.ui->Find(name)) PlaceBelowWindows(*part);
    return {parts.savePresets, parts.saveScene};
}

}  // namespace tw
