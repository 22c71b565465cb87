/*
 * Switches the interface off and on with one operation, `HideAllUi`, which serves both the hide
 * and the show button. `active` tells which way the next call goes, and the show button is visible
 * only while the rest is hidden.
 */
#include "shell/hide_ui.h"

#include "platform/ui/button.h"

namespace tw {

void HideUi::Start() {
    if (showUI) showUI->onClick.AddListener(*this, [this] { HideAllUi(); });
}

void HideUi::HideAllUi() {
    const std::size_t count = objectToHide.size();
    if (active) {
        // Starts at 2 because index 1 needs its state read before it is hidden; afterwards
        // `activeSelf` would be false every time.
        for (std::size_t i = 2; i < count; ++i)
            if (objectToHide[i]) objectToHide[i]->SetActive(false);
        active = false;
        SetShowButtonsActive(true);
        if (count > 1 && objectToHide[1]) {
            wasPresetScreenOpen = objectToHide[1]->activeSelf();
            objectToHide[1]->SetActive(false);
        }
        return;
    }
    for (std::size_t i = 1; i < count; ++i) {
        SceneObject* item = objectToHide[i].get();
        if (!item) continue;
        item->SetActive(true);
        // The panel is recognised here by its name, not by its index.
        if (item->name() == kPresetsPanelName && !wasPresetScreenOpen) item->SetActive(false);
    }
    active = true;
    SetShowButtonsActive(false);
}

void HideUi::SetShowButtonsActive(bool value) {
    if (showUI) showUI->object().SetActive(value);
    if (hiddenUIButtons) hiddenUIButtons->SetActive(value);
}

void HideUi::Fields(FieldVisitor& f) {
    TW_FIELDS(f, objectToHide, showUI, hiddenUIButtons, active, wasPresetScreenOpen);
}

}  // namespace tw
