// The save-character mode and the scene editor: which parts of the screen each shows.
#include "catalogue/game_state_handler.h"
#include "dressup/set_outfit.h"
#include "platform/core/application.h"
#include "platform/ui/image.h"
#include "shell/ui_objects.h"
#include "studio/save_presets.h"

namespace tw {

namespace {

// Takes an empty reference quietly, so the modes below can list window parts without checking each
// one.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetState(Application& app, GameStateHandler::GameState state) {
    if (GameStateHandler* handler = GameStateHandler::instance(app)) handler->SetState(state);
}

// The scroll view of the clothing list: "Icons" sits in its "Viewport/Content".
SceneObject* ClothingList(const SetOutfit& setOutfit) {
    // Three steps up from "Icons": to "Content", then "Viewport", then the scroll view itself. A
    // shorter chain of parents ends the climb with null, which Show ignores.
    SceneObject* object = setOutfit.iconsPlace.get();
    for (int i = 0; i < 3 && object; ++i) object = object->parent();
    return object;
}

}  // namespace

// A background or frame never chosen has no picture; it shows as nothing, not as a white sheet.
void SavePresets::ShowEmptyPictureParts() {
    // Picture number 0 with an empty folder is loaded only where the Image has no sprite, so a
    // background or frame already chosen stays as it is.
    for (const Ref<SceneObject>* place : {&setOutfit->backgroundPlace, &setOutfit->comicFramePlace})
        if (Image* image = *place ? (*place)->GetComponent<Image>() : nullptr; image && !image->sprite)
            setOutfit->LoadImage(0, image, "");
}

void SavePresets::ShowSideMenu(bool shown) {
    if (uIObjects) uIObjects->ChangeSideMenuState(shown);
}

// The bars follow isPet at the moment of the call: with shown true a doll gets boyCategories, a
// pet gets girlCategories, and the other bar is hidden. With shown false both go.
void SavePresets::ShowCategoryBars(bool shown) {
    if (!setOutfit) return;
    Show(setOutfit->boyCategories, shown && !setOutfit->isPet);
    Show(setOutfit->girlCategories, shown && setOutfit->isPet);
}

// Works as a toggle: a hidden or absent preset window means open, an active one means close. The
// parts below are then set from that one decision.
void SavePresets::ShowPresetScreen() {
    if (!uIObjects || !setOutfit) return;
    // Has to be read before the window is switched further down, since the window's own active
    // flag is what tells the two directions apart.
    const bool opening = !(uIObjects->presetWindow && uIObjects->presetWindow->activeSelf());
    SetState(app(), opening ? GameStateHandler::GameState::SaveCharacter : GameStateHandler::GameState::Dressing);
    if (opening) {
        CheckIfFileExists(ShownIsPet());
        InstantiateThePresets();
    }
    ShowCategoryBars(!opening);
    Show(presetScreen, opening);
    Show(uIObjects->presetWindow, opening);
    isPresetTime = opening;
    Show(setOutfit->gachaButton, !opening);
    Show(ClothingList(*setOutfit), !opening);
    Show(setOutfit->genderButtonsPlace, !opening);
    Show(setOutfit->colorsWindows, !opening);
    Show(uIObjects->deleteDraggable, false);
    Show(uIObjects->bottomMenu, !opening);
    // Closing leaves this button as it stands; opening alone touches it.
    if (opening) Show(uIObjects->showPresetsButtonClose, true);
    // One mode at a time: the editor's button waits until the list is closed.
    Show(uIObjects->editScene, !opening);
    ShowSideMenu(!opening);
}

// Toggles the scene editor on the same presetWindow flag as ShowPresetScreen, so if that window is
// already open from the other mode, this call takes the closing branch and returns to Dressing.
void SavePresets::ShowPresetScreenInstantiate() {
    if (!uIObjects || !setOutfit) return;
    const bool opening = !(uIObjects->presetWindow && uIObjects->presetWindow->activeSelf());
    SceneObject* close = uIObjects->editScene ? uIObjects->editScene->Find("Close") : nullptr;
    if (opening) {
        SetState(app(), GameStateHandler::GameState::SceneCreation);
        setOutfit->isIntantiationTime = true;
        CheckIfFileExists(ShownIsPet());
        InstantiateThePresets();
        Show(presetScreen, true);
        ShowCategoryBars(false);
        setOutfit->EnableInstances();
        ShowEmptyPictureParts();
        Show(uIObjects->presetWindow, true);
        Show(uIObjects->editScene, true);
        Show(close, true);
        Show(uIObjects->deleteDraggable, true);
        Show(uIObjects->showSavedScenes, true);
        Show(uIObjects->showPresetsButton, false);
        Show(uIObjects->showPresetsButtonClose, false);
        Show(uIObjects->resetCharacter, false);
        Show(uIObjects->savePresetButton, false);
        // The sliders and layer buttons belong to the editor from its first moment.
        Show(presetAdjustments_UI, true);
        ShowSideMenu(false);
        return;
    }
    SetState(app(), GameStateHandler::GameState::Dressing);
    // Dropping the selection also hides a selected balloon's text and flip tools, which would
    // otherwise stay switched on.
    SetCurrentClickedObject(nullptr);
    Show(presetScreen, false);
    Show(presetAdjustments_UI, false);
    setOutfit->isIntantiationTime = false;
    setOutfit->DisableInstances();
    ShowCategoryBars(true);
    Show(uIObjects->presetWindow, false);
    Show(close, false);
    Show(uIObjects->deleteDraggable, false);
    Show(uIObjects->showPresetsButton, true);
    Show(uIObjects->showPresetsButtonClose, true);
    Show(uIObjects->resetCharacter, true);
    Show(uIObjects->showSavedScenes, false);
    Show(uIObjects->savePresetButton, true);
    ShowSideMenu(true);
}

// Builds the list without toggling: the game state and presetWindow are left alone, so a repeated
// call rebuilds the list and does not close it.
void SavePresets::InstantiatePresetsButton() {
    if (setOutfit) setOutfit->isIntantiationTime = true;
    CheckIfFileExists(ShownIsPet());
    InstantiateThePresets();
    Show(presetScreen, true);
    Show(presetAdjustments_UI, true);
}

// The kind is switched before InstantiatePresetsButton asks ShownIsPet. "babydoll" selects the pet
// and "doll" the doll; another word keeps the current kind, and the list is still rebuilt.
void SavePresets::ChangeCharacterToInstantiate(std::string character) {
    HideDraggableScreen();
    if (character == "babydoll") ChangeGirlOrBoy("pet");
    else if (character == "doll") ChangeGirlOrBoy("doll");
    InstantiatePresetsButton();
    ClearDraggableIcons();
}

void SavePresets::ChangeGirlOrBoy(std::string wichone) {
    if (!setOutfit) return;
    if (wichone == "doll") setOutfit->isPet = false;
    else if (wichone == "pet") setOutfit->isPet = true;
}

void SavePresets::HidePresetScreen() {
    Show(presetScreen, false);
    if (setOutfit) Show(setOutfit->iconsPlace, true);
}

// Counterpart of HidePresetScreen: the preset screen and iconsPlace trade places, one active while
// the other is not.
void SavePresets::HideDraggableScreen() {
    Show(presetScreen, true);
    if (setOutfit) Show(setOutfit->iconsPlace, false);
}

void SavePresets::ClearDraggableIcons() {
    if (!setOutfit || !setOutfit->draggablesIconsPlace) return;
    for (SceneObject* child : setOutfit->draggablesIconsPlace->children()) app().Destroy(child);
}

}  // namespace tw
