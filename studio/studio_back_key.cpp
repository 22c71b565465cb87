/*
 * Works out what one press of the back key does and does only that. Update and the registered
 * "Back" operation both end in Back, which tests the possible steps from the front of the screen
 * to the back and returns after the first that applies.
 */
#include "studio/studio_back_key.h"

#include "catalogue/player_character.h"
#include "dressup/set_outfit.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/core/application.h"
#include "platform/input/input.h"
#include "shell/animate_window.h"
#include "shell/hide_ui.h"
#include "studio/save_presets.h"

namespace tw {

void StudioBackKey::RegisterOperations(OperationRegistry& registry) { registry.Add("Back", &StudioBackKey::Back); }

void StudioBackKey::Fields(FieldVisitor& f) {
    TW_FIELDS(f, savePresets, hideUi, playerCharacter, coveringScreens, startScene);
}

void StudioBackKey::Update() {
    if (app().State<Input>().BackPressed()) Back();
}

// An open window takes the key itself (and stays open while it shrinks), whatever order the
// frame runs the two in.
bool StudioBackKey::Covered() const {
    if (AdsSdkFor(app()).showing() != SimulatedAdNetwork::Showing::None) return true;
    // A window that names no `windowToHide` counts as open as soon as it is found.
    for (AnimateWindow* window : app().FindObjectsOfType<AnimateWindow>())
        if (!window->windowToHide || window->windowToHide->activeInHierarchy()) return true;
    for (const Ref<SceneObject>& screen : coveringScreens)
        if (screen && screen->activeInHierarchy()) return true;
    return false;
}

void StudioBackKey::Back() {
    if (Covered()) return;
    // `active` is false while the interface is hidden, so this call brings it back.
    if (hideUi && !hideUi->active) {
        hideUi->HideAllUi();
        return;
    }
    if (savePresets && savePresets->isPresetTime) {
        savePresets->ShowPresetScreen();
        return;
    }
    if (savePresets && savePresets->setOutfit && savePresets->setOutfit->isIntantiationTime) {
        savePresets->ShowPresetScreenInstantiate();
        return;
    }
    // The save comes before the scene change is requested, while the character is still there to
    // be saved.
    if (playerCharacter) playerCharacter->Autosave();
    app().LoadScene(startScene);
}

}  // namespace tw
