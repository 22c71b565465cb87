#include "shell/ui_objects.h"

namespace tw {

void UIObjects::RegisterOperations(OperationRegistry& r) {
    r.Add("ChangeSideMenuState", &UIObjects::ChangeSideMenuState);
}

void UIObjects::ChangeSideMenuState(bool state) {
    for (const Ref<SceneObject>* item : {&configButton, &wheelObject, &moneyPlace, &rateusButton})
        if (*item) (*item)->SetActive(state);
}

void UIObjects::Inspect(Json& state) const {
    Json hide = Json::array();
    for (const auto& item : uiObjectsToHide) hide.push_back(InspectRef(item));
    state["uiObjectsToHide"] = hide;
    state["inputTextScreen"] = InspectRef(inputTextScreen);
    state["hideUIButton"] = InspectRef(hideUIButton);
    state["configButton"] = InspectRef(configButton);
    state["rateusButton"] = InspectRef(rateusButton);
    state["draggablesColorsWindow"] = InspectRef(draggablesColorsWindow);
    state["wheelObject"] = InspectRef(wheelObject);
    state["moneyPlace"] = InspectRef(moneyPlace);
    state["savePresetButton"] = InspectRef(savePresetButton);
    state["presetWindow"] = InspectRef(presetWindow);
    state["bottomMenu"] = InspectRef(bottomMenu);
    state["editScene"] = InspectRef(editScene);
    state["closeEditScene"] = InspectRef(closeEditScene);
    state["resetCharacter"] = InspectRef(resetCharacter);
    state["takeScreenshotButton"] = InspectRef(takeScreenshotButton);
    state["showGallery"] = InspectRef(showGallery);
    state["showPresetsButton"] = InspectRef(showPresetsButton);
    state["showPresetsButtonClose"] = InspectRef(showPresetsButtonClose);
    state["deleteDraggable"] = InspectRef(deleteDraggable);
    state["showSavedScenes"] = InspectRef(showSavedScenes);
}

void UIObjects::VisitRefs(RefVisitor& v) {
    RemapRefs(v, uiObjectsToHide, inputTextScreen, hideUIButton, configButton, rateusButton,
              draggablesColorsWindow, wheelObject, moneyPlace, savePresetButton, presetWindow,
              bottomMenu, editScene, closeEditScene, resetCharacter, takeScreenshotButton,
              showGallery, showPresetsButton, showPresetsButtonClose, deleteDraggable,
              showSavedScenes);
}

}  // namespace tw
