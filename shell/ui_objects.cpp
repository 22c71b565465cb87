/*
 * Switches four of the registered objects as one group and hands every field to a visitor under
 * its own name. The group switch is also registered as an operation, so it can be called by name.
 */
#include "shell/ui_objects.h"

namespace tw {

void UIObjects::RegisterOperations(OperationRegistry& r) {
    r.Add("ChangeSideMenuState", &UIObjects::ChangeSideMenuState);
}

void UIObjects::ChangeSideMenuState(bool state) {
    // Walks over pointers to the fields, so no reference is copied. Each one is tested by itself:
    // if wheelObject is unset, the other three still change state.
    for (const Ref<SceneObject>* item : {&configButton, &wheelObject, &moneyPlace, &rateusButton})
        if (*item) (*item)->SetActive(state);
}

void UIObjects::Fields(FieldVisitor& f) {
    f("uiObjectsToHide", uiObjectsToHide);
    f("inputTextScreen", inputTextScreen);
    f("hideUIButton", hideUIButton);
    f("configButton", configButton);
    f("rateusButton", rateusButton);
    f("draggablesColorsWindow", draggablesColorsWindow);
    f("wheelObject", wheelObject);
    f("moneyPlace", moneyPlace);
    f("savePresetButton", savePresetButton);
    f("presetWindow", presetWindow);
    f("bottomMenu", bottomMenu);
    f("editScene", editScene);
    f("closeEditScene", closeEditScene);
    f("resetCharacter", resetCharacter);
    f("takeScreenshotButton", takeScreenshotButton);
    f("showGallery", showGallery);
    f("showPresetsButton", showPresetsButton);
    f("showPresetsButtonClose", showPresetsButtonClose);
    f("deleteDraggable", deleteDraggable);
    f("showSavedScenes", showSavedScenes);
}

}  // namespace tw
