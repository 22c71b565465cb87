#pragma once
// The registry of interface objects on "EventHandler" that other screens switch on and off.
// Every field is set by the scene builder; the dress-up, preset and scene screens read them.
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

class UIObjects : public ComponentOf<UIObjects> {
public:
    static constexpr const char* kTypeName = "UIObjects";
    static void RegisterOperations(OperationRegistry& r);

    void Fields(FieldVisitor& f) override;

    // Shows or hides the side menu: the configuration button, the prize wheel button, the
    // coin display and the rate button together.
    void ChangeSideMenuState(bool state);

    std::vector<Ref<SceneObject>> uiObjectsToHide;
    Ref<SceneObject> inputTextScreen;
    Ref<SceneObject> hideUIButton;
    Ref<SceneObject> configButton;
    Ref<SceneObject> rateusButton;
    Ref<SceneObject> draggablesColorsWindow;
    Ref<SceneObject> wheelObject;
    Ref<SceneObject> moneyPlace;
    Ref<SceneObject> savePresetButton;
    Ref<SceneObject> presetWindow;
    Ref<SceneObject> bottomMenu;
    Ref<SceneObject> editScene;
    Ref<SceneObject> closeEditScene;
    Ref<SceneObject> resetCharacter;
    Ref<SceneObject> takeScreenshotButton;
    Ref<SceneObject> showGallery;
    Ref<SceneObject> showPresetsButton;
    Ref<SceneObject> showPresetsButtonClose;
    Ref<SceneObject> deleteDraggable;
    Ref<SceneObject> showSavedScenes;
};

}  // namespace tw
