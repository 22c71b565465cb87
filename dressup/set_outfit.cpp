/*
 * Builds the sprite addresses of pieces and icons, finds slots by category name, and draws sprites
 * and tints into them. LoadImage starts a task that waits for the asset catalogue and passes the
 * sprite to ChangeTheImage, which also decides whether the image is drawn at all. Loads that must
 * outlive their task go through KeepIconLoad, which shares tempSpritesReference and
 * keptIconAddresses_ with the list's clean-up. Tints are applied by tasks too, so a caller gets
 * its handle back before the colour has changed.
 */
#include "dressup/set_outfit.h"

#include "ads/unlock_outfit_ad.h"
#include "catalogue/clothing_categories.h"
#include "catalogue/outfits_handler.h"
#include "dressup/html_color.h"
#include "dressup/new_outfit.h"
#include "gamefiles/scene_paths.h"
#include "platform/assets/asset_catalogue.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "shell/ui_objects.h"

namespace tw {

namespace {

using SlotMembers = ClothingMembers<SetOutfit, Ref<Image>>;

// The 20 slots in the order the screen declares them.
constexpr auto kSlots = TW_CLOTHING_MEMBERS(SetOutfit, Ref<Image>);
// Checked while compiling, so a slot list out of step with the category table stops the build.
static_assert(FollowsClothingSaveOrder(kSlots), "the screen's slots follow the category table");

// Adds no separators: the parts must bring their own slashes.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out += p;
    return out;
}

}  // namespace

// --- addresses ---------------------------------------------------------------------------

std::string SetOutfit::PieceFolder(std::string_view category, bool pet) {
    // "Hair" for the pet gives "Assets/Clothes/BabyDoll/Hair/".
    return Join({defaultPath, pet ? petPath : dollPath, category, "/"});
}
std::string SetOutfit::PieceIconFolder(std::string_view category, bool pet) {
    // The icon folder comes before the category: "Hair" for the doll gives
    // "Assets/Clothes/Doll/Icons/Hair/".
    return Join({defaultPath, pet ? petPath : dollPath, IconPath, category, "/"});
}
// DraggablePath has no slash of its own, so the kind is joined straight onto it: "Food" gives
// "Assets/Clothes/DraggableFood/".
std::string SetOutfit::DraggableFolder(std::string_view kind) { return Join({defaultPath, DraggablePath, kind, "/"}); }
// Here "Icons/" follows the prefix and the kind becomes a subfolder:
// "Assets/Clothes/DraggableIcons/Food/".
std::string SetOutfit::DraggableIconFolder(std::string_view kind) {
    return Join({defaultPath, DraggablePath, IconPath, kind, "/"});
}
std::string SetOutfit::BackgroundFolder() { return Join({defaultPath, "Background", "/"}); }
// Unlike the pieces, the icons lie inside the sprite folder: "Assets/Clothes/Background/Icons/".
std::string SetOutfit::BackgroundIconFolder() { return Join({defaultPath, "Background", "/", IconPath}); }
std::string SetOutfit::FramesFolder() { return Join({defaultPath, "Frames", "/"}); }
std::string SetOutfit::FramesIconFolder() { return Join({defaultPath, "Frames", "/", IconPath}); }

// --- component ---------------------------------------------------------------------------

void SetOutfit::RegisterOperations(OperationRegistry& registry) {
    registry.Add("InstantiateCategory", &SetOutfit::InstantiateCategory);
    registry.Add("CleanCategory", &SetOutfit::CleanCategory);
    registry.Add("SetAsDoll", &SetOutfit::SetAsDoll);
    registry.Add("SetAsPet", &SetOutfit::SetAsPet);
    registry.Add("EnableInstances", &SetOutfit::EnableInstances);
    registry.Add("DisableInstances", &SetOutfit::DisableInstances);
}

void SetOutfit::Fields(FieldVisitor& f) {
    f("backgroundPlace", backgroundPlace);
    f("comicFramePlace", comicFramePlace);
    // One table row yields two fields, for example "Hair" for the doll and "BabyHair" for the pet.
    for (const SlotMembers& slot : kSlots) {
        f(slot.category, this->*slot.doll);
        f("Baby" + std::string(slot.category), this->*slot.pet);
    }
    f("BrowColor", BrowColor);
    f("HairColor", HairColor);
    f("BackHairColor", BackHairColor);
    f("HairDecoColor", HairDecoColor);
    f("MiddleHairColor", MiddleHairColor);
    f("outfitsHandler", outfitsHandler);
    f("unlockOutfitAD", unlockOutfitAD);
    f("newOutfit", newOutfit);
    f("uIObjects", uIObjects);
    f("showADToUnlockOutfit_UI", showADToUnlockOutfit_UI);
    f("showBuyOutfit_UI", showBuyOutfit_UI);
    f("showNotEnoughCoins_UI", showNotEnoughCoins_UI);
    f("gachaButton", gachaButton);
    f("genderButtonsPlace", genderButtonsPlace);
    f("colorsWindows", colorsWindows);
    f("genderChooseScreen", genderChooseScreen);
    f("boyBodyController", boyBodyController);
    f("girlBodyController", girlBodyController);
    f("categoriesRect", categoriesRect);
    f("boyCategories", boyCategories);
    f("girlCategories", girlCategories);
    f("accessoriesCategories", accessoriesCategories);
    f("boyChangeButton", boyChangeButton);
    f("girlChangeButton", girlChangeButton);
    f("spawnCopiesPlace", spawnCopiesPlace);
    f("iconsPlace", iconsPlace);
    f("draggablesIconsPlace", draggablesIconsPlace);
    f("isPet", isPet);
    f("isIntantiationTime", isIntantiationTime);
    f("ammountOfTimesToInstantiate", ammountOfTimesToInstantiate);
    f("removeItemIcon", removeItemIcon);
    f("removeItemImage", removeItemImage);
    f.Computed("tempSpritesReference", tempSpritesReference.size());
    f("iconTemplate", iconTemplate);
    f("speechBalloonTemplate", speechBalloonTemplate);
    f("DraggableTemplate", DraggableTemplate);
    f("rateUsTag", rateUsTag);
}

// Returns the address of the field itself, so a caller can point the slot at another image; Slot
// returns only the image it holds now.
Ref<Image>* SetOutfit::SlotField(std::string_view category, bool pet) {
    for (const SlotMembers& slot : kSlots)
        if (slot.category == category) return &(this->*(pet ? slot.pet : slot.doll));
    return nullptr;
}

Image* SetOutfit::Slot(std::string_view category, bool pet) const {
    // The cast is needed because SlotField hands out a writable field; this method only reads it.
    Ref<Image>* field = const_cast<SetOutfit*>(this)->SlotField(category, pet);
    return field ? field->get() : nullptr;
}

// Falls back to the image on the icon itself when the child is missing or has no image, so the
// result can still be null.
Image* SetOutfit::IconPicture(SceneObject& icon) {
    if (SceneObject* picture = icon.Find(ScenePaths::kItemPicture))
        if (auto* image = picture->GetComponent<Image>()) return image;
    return icon.GetComponent<Image>();
}

// --- drawing pieces ----------------------------------------------------------------------

TaskHandle SetOutfit::LoadImage(int itemID, Ref<Image> image, std::string path, bool addToAssetReference) {
    return StartTask(LoadImageTask(itemID, image, std::move(path), addToAssetReference));
}

// The parameters are taken by value because the task outlives the call: references to the caller's
// path or image could dangle after the wait.
Task SetOutfit::LoadImageTask(int itemID, Ref<Image> image, std::string path, bool addToAssetReference) {
    // Number 0 has no file, so it is answered before the catalogue is looked up and works without
    // one.
    if (itemID == 0) {
        ChangeTheImage(image, removeItemImage);
        co_return;
    }
    AssetCatalogue* assets = app().FindSystem<AssetCatalogue>();
    if (!assets) co_return;
    // The folder must end in "/": "Assets/Clothes/Doll/Hair/" and 12 give
    // "Assets/Clothes/Doll/Hair/12.png".
    SpriteLoad load = assets->LoadSprite(path + std::to_string(itemID) + ".png");
    co_await WaitFor(load);
    if (!load.Succeeded()) co_return;
    if (addToAssetReference) KeepIconLoad(load);
    ChangeTheImage(image, load.result());
}

// Icons of one address share one sprite, so one kept load per address is enough to keep it.
void SetOutfit::KeepIconLoad(const SpriteLoad& load) {
    // The insert succeeds only for the first load of an address, which is kept; a repeat is
    // released at once. The set and the vector must be emptied together: an address left in the
    // set alone would have its next load released with nothing holding the sprite.
    if (keptIconAddresses_.insert(load.key()).second) {
        tempSpritesReference.push_back(load);
    } else if (AssetCatalogue* assets = app().FindSystem<AssetCatalogue>()) {
        assets->Release(load);
    }
}

void SetOutfit::ChangeTheImage(Ref<Image> image, SpritePtr sprite) {
    if (!image) return;
    // An empty slot shows nothing: it is not drawn at all, which spares the software renderer
    // a transparent picture the size of the whole body.
    image->SetEnabled(!removeItemImage || sprite != removeItemImage);
    // Comes last because the comparison above still needs the sprite that is moved away here.
    image->sprite = std::move(sprite);
}

TaskHandle SetOutfit::ChangeImageTransparency(Ref<Image> image) {
    return StartTask(ChangeImageTransparencyTask(image));
}

Task SetOutfit::ChangeImageTransparencyTask(Ref<Image> image) {
    co_await WaitRealSeconds(0.03);
    // Replaces the whole colour, so a tint on the image is lost as well.
    if (image) image->color = Color::White();
}

// Both texts are parsed at the call and the task receives finished colours. They come without the
// "#", which is added here: "ff8800" is read as "#ff8800".
TaskHandle SetOutfit::SetHairColors(Ref<Image> imageHair, Ref<Image> imageHairBack,
                                    std::optional<std::string> hairColor, std::optional<std::string> backHairColor) {
    // A colour that does not parse leaves its image as it was.
    std::optional<Color> hair = hairColor ? ParseHtmlColor("#" + *hairColor) : std::nullopt;
    std::optional<Color> backHair = backHairColor ? ParseHtmlColor("#" + *backHairColor) : std::nullopt;
    return StartTask(SetHairColorsTask(imageHair, imageHairBack, hair, backHair));
}

Task SetOutfit::SetHairColorsTask(Ref<Image> imageHair, Ref<Image> imageHairBack, std::optional<Color> hair,
                                  std::optional<Color> backHair) {
    co_await WaitRealSeconds(0.1);
    if (imageHair && hair) imageHair->color = *hair;
    if (imageHairBack && backHair) imageHairBack->color = *backHair;
    // The icons copy the slot's colour, so they are matched only after both tints are set. This
    // also runs when no colour was given, and the pointer may be null.
    MatchListedIconsTo(imageHair.get());
    MatchListedIconsTo(imageHairBack.get());
    // Holds the task open for one more frame, so its handle completes after the frame in which the
    // tint was set.
    co_await WaitNextFrame();
}

// Zero levels returns the object itself and two its grandparent; a chain that ends sooner gives
// null.
SceneObject* SetOutfit::Ancestor(SceneObject* object, int levels) {
    for (int i = 0; i < levels && object; ++i) object = object->parent();
    return object;
}

}  // namespace tw
