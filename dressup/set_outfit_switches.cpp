// The screen's switches: doll or pet, and into and out of the scene editor.
#include "dressup/set_outfit.h"
#include "platform/ui/scroll_rect.h"

namespace tw {

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The preset store's "choosing a character to save" state keeps the bars hidden; it comes
// with the saved-characters screens, until then the bar of the shown kind is always shown.
void SetOutfit::SetAsDoll() {
    CleanCategory();
    isPet = false;
    Show(boyBodyController, true);
    Show(girlBodyController, false);
    Show(boyCategories, true);
    Show(girlCategories, false);
    ScrollCategoryBar(boyCategories);
    Show(genderChooseScreen, false);
}

void SetOutfit::SetAsPet() {
    CleanCategory();
    isPet = true;
    Show(boyCategories, false);
    Show(girlCategories, true);
    Show(girlBodyController, true);
    Show(boyBodyController, false);
    ScrollCategoryBar(girlCategories);
    Show(genderChooseScreen, false);
}

// The bar on show is the one a finger drags: its last buttons sit past the screen's edge.
void SetOutfit::ScrollCategoryBar(const Ref<SceneObject>& bar) {
    if (categoriesRect) categoriesRect->content = bar;
}

void SetOutfit::EnableInstances() {
    CleanCategory();
    Show(boyBodyController, false);
    Show(girlBodyController, false);
    Show(boyCategories, false);
    Show(girlCategories, false);
    Show(spawnCopiesPlace, true);
    Show(accessoriesCategories, true);
    ScrollCategoryBar(accessoriesCategories);
    Show(boyChangeButton, false);
    Show(girlChangeButton, false);
    Show(backgroundPlace, true);
    Show(Ancestor(draggablesIconsPlace.get(), 2), true);
    Show(comicFramePlace, true);
    Show(Ancestor(iconsPlace.get(), 3), false);
    Show(gachaButton, false);
    Show(genderButtonsPlace, false);
    Show(colorsWindows, false);
}

void SetOutfit::DisableInstances() {
    CleanCategory();
    isIntantiationTime = false;
    Show(isPet ? girlBodyController : boyBodyController, true);
    Show(isPet ? girlCategories : boyCategories, true);
    ScrollCategoryBar(isPet ? girlCategories : boyCategories);
    Show(spawnCopiesPlace, false);
    Show(accessoriesCategories, false);
    Show(boyChangeButton, true);
    Show(girlChangeButton, true);
    Show(backgroundPlace, false);
    Show(Ancestor(draggablesIconsPlace.get(), 2), false);
    Show(comicFramePlace, false);
    Show(Ancestor(iconsPlace.get(), 3), true);
    Show(gachaButton, true);
    Show(genderButtonsPlace, true);
    Show(colorsWindows, true);
    Show(iconsPlace, true);
}

}  // namespace tw
