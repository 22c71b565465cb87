/*
 * Switches the side menu's objects on or off together and lists the component's references for the
 * field visitor.
 */
#include "shell/ui_objects.h"

namespace tw {

void UIObjects::RegisterOperations(OperationRegistry& r) {
    r.Add("ChangeSideMenuState", &UIObjects::ChangeSideMenuState);
}

void UIObjects::ChangeSideMenuState(bool state) {
    // The loop goes over pointers to the members, which avoids copying the references. Empty ones
    // are skipped, so a scene may leave some unset.
    for (const Ref<SceneObject>* item : {&configButton, &wheelObject, &moneyPlace, &rateusButton})
        if (*item) (*item)->SetActive(state);
}

void UIObjects::Fields(FieldVisitor& f) {
    TW_FIELDS(f, uiObjectsToHide, inputTextScreen, hideUIButton, configButton, rateusButton, draggablesColorsWindow,
              wheelObject, moneyPlace, savePresetButton, presetWindow, bottomMenu, editScene, closeEditScene,
              resetCharacter, takeScreenshotButton, showGallery, showPresetsButton, showPresetsButtonClose,
              deleteDraggable, showSavedScenes);
}

}  // namespace tw
