/*
 * Tints hair and brows with the colour of the swatch just pressed. OnEnable finds the dressing
 * screen, and Start subscribes to its category changes, so the screen must be known by then. Each
 * change records the category and shows or hides the window; SetHairColor later picks its slots
 * from that category, the enableAllHair toggle and the character shown.
 */
#include "dressup/colors.h"

#include "catalogue/clothing_categories.h"
#include "dressup/html_color.h"
#include "dressup/outfit_button.h"
#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "platform/input/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace tw {

void Colors::Fields(FieldVisitor& f) {
    f("setOutfit", setOutfit);
    f("sprite", sprite);
    f("enableAllHair", enableAllHair);
    f("colorsWindow", colorsWindow);
    f("currentCategory", currentCategory);
    f("dollHair", dollHair);
    f("babyDollHair", babyDollHair);
}

void Colors::OnEnable() {
    if (SceneObject* handler = app().Find(ScenePaths::kTamagoHandler)) setOutfit = handler->GetComponent<SetOutfit>();
    sprite = GetComponent<Image>();
    // Emptied before the check, so enabling again without a screen leaves no images from an
    // earlier one.
    dollHair.clear();
    babyDollHair.clear();
    if (!setOutfit) return;
    dollHair = {setOutfit->Hair, setOutfit->BackHair};
    babyDollHair = {setOutfit->BabyHair, setOutfit->BabyBackHair};
}

void Colors::Start() {
    if (setOutfit)
        setOutfit->onCategoryChange.Subscribe(
            *this, [this](Component* sender, const onCategoryChangeEvent& e) { GetTheCateogry_Event(sender, e); });
}

void Colors::GetTheCateogry_Event(Component*, const onCategoryChangeEvent& e) {
    currentCategory = e.type;
    const ClothingCategory* category = FindClothingCategory(e.type);
    // A name that is not a clothing category finds nothing and hides the window, as an untinted
    // category does.
    if (colorsWindow) colorsWindow->SetActive(category && category->tinted);
}

void Colors::SetHairColor() {
    SceneObject* swatch = app().State<EventSystem>().currentSelectedGameObject();
    Image* swatchImage = swatch ? swatch->GetComponent<Image>() : nullptr;
    // The selected object may be missing or have no Image; then there is no colour to take and
    // nothing changes.
    if (!swatchImage || !setOutfit) return;
    const Color colour = swatchImage->color;
    const bool pet = setOutfit->isPet;
    Ref<Image> brows = setOutfit->Slot("Eyebrows", pet);
    Ref<Image> hair = setOutfit->Slot("Hair", pet);
    Ref<Image> backHair = setOutfit->Slot("BackHair", pet);
    const std::string text = ColorToStoredText(colour);

    // Tested before the toggle, so with the brows open a swatch colours the brows alone even while
    // enableAllHair is on. In any other category the toggle wins and both hair slots are tinted.
    if (currentCategory == "Eyebrows") {
        if (brows) brows->color = colour;
        TintListedIcons(colour);
    } else if (enableAllHair && enableAllHair->isOn) {
        setOutfit->SetHairColors(hair, backHair, text, text);
        setOutfit->HairColor = text;
        setOutfit->BackHairColor = text;
        TintListedIcons(colour);
    } else if (currentCategory == "Hair") {
        // The back hair gets neither a slot nor a text here, and its stored BackHairColor stays as
        // it was.
        setOutfit->SetHairColors(hair, nullptr, text, std::nullopt);
        setOutfit->HairColor = text;
        TintListedIcons(colour);
    } else if (currentCategory == "BackHair") {
        setOutfit->SetHairColors(nullptr, backHair, std::nullopt, text);
        setOutfit->BackHairColor = text;
        TintListedIcons(colour);
    }
}

// The listed hair or brow pieces show the colour they will be worn in.
void Colors::TintListedIcons(Color colour) {
    if (!setOutfit || !setOutfit->iconsPlace) return;
    for (SceneObject* icon : setOutfit->iconsPlace->children()) {
        auto* button = icon->GetComponent<OutfitButton>();
        // Children without an OutfitButton, and buttons with id 0, keep their own colour.
        if (!button || button->id == 0) continue;
        if (Image* picture = SetOutfit::IconPicture(*icon)) picture->color = colour;
    }
}

}  // namespace tw
