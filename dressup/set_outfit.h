#pragma once
// The dress-up screen: the doll and the pet drawn from their 40 slots, the category browser
// that lists a category's pieces as item buttons, the sprite addresses of every piece, and
// the switches between doll and pet and into the scene editor.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "catalogue/shown_character.h"
#include "platform/assets/asset_load.h"
#include "platform/core/runtime.h"
#include "platform/render/sprite.h"

namespace tw {

class Image;
class NewOutfit;
class OutfitButton;
class OutfitsHandler;
class ScrollRect;
class UIObjects;
class UnlockOutfitAD;

struct onCategoryChangeEvent {
    std::string type;  // the category name
};

class SetOutfit : public ComponentOf<SetOutfit>, public ShownCharacter {
public:
    static constexpr const char* kTypeName = "SetOutfit";

    enum class DraggableTypes {
        NONE = 0,
        Food = 1,
        Furniture = 2,
        SmallFurniture = 3,
        SpeechBalloon = 4,
        DraggableShape = 5
    };

    // --- addresses -------------------------------------------------------------------
    static constexpr std::string_view defaultPath = "Assets/Clothes/";
    static constexpr std::string_view dollPath = "Doll/";
    static constexpr std::string_view petPath = "BabyDoll/";
    static constexpr std::string_view DraggablePath = "Draggable";
    static constexpr std::string_view IconPath = "Icons/";
    // What the remove-item icons carry as their sprite path; never loaded (their number is 0).
    static constexpr std::string_view kRemoveItemPath = "Assets/Clothes/0";
    static constexpr int kHighestNumber = 999;

    // The folder of a piece of `category` for the doll or the pet, ending in "/".
    static std::string PieceFolder(std::string_view category, bool isPet);
    static std::string PieceIconFolder(std::string_view category, bool isPet);
    static std::string DraggableFolder(std::string_view kind);
    static std::string DraggableIconFolder(std::string_view kind);
    static std::string BackgroundFolder();
    static std::string BackgroundIconFolder();
    static std::string FramesFolder();
    static std::string FramesIconFolder();

    // --- hooks and operations ------------------------------------------------------
    static void RegisterOperations(OperationRegistry& registry);
    void Fields(FieldVisitor& f) override;

    void InstantiateCategory(std::string bodyPart);
    void CleanCategory();
    // Draws piece `itemID` from the folder `path` into `image`: 0 shows removeItemImage at
    // once; any other number appears when its load has finished (a failed load leaves the
    // image as it was). With `addToAssetReference` the load is kept in tempSpritesReference
    // until the list closes (CleanCategory releases them).
    TaskHandle LoadImage(int itemID, Ref<Image> image, std::string path, bool addToAssetReference = false);
    // Sets the sprite if the image still exists; an image showing removeItemImage is
    // switched off (it would draw nothing), any other sprite switches it on.
    void ChangeTheImage(Ref<Image> image, SpritePtr sprite);
    TaskHandle ChangeImageTransparency(Ref<Image> image);
    // Tints the two images 0.1 s of real time later; an empty image or colour is left alone.
    TaskHandle SetHairColors(Ref<Image> imageHair, Ref<Image> imageHairBack, std::optional<std::string> hairColor,
                             std::optional<std::string> backHairColor);
    // The listed icons drawn into `slot` take its colour, as the list showed it when opened.
    void MatchListedIconsTo(const Image* slot);
    void SetAsDoll();
    void SetAsPet();
    bool ShowsPet() const override { return isPet; }
    void EnableInstances();
    void DisableInstances();

    // The slot of `category` ("Hair") for the doll or, with `pet`, the pet ("BabyHair");
    // null for a name that is not one of the 20 categories.
    Image* Slot(std::string_view category, bool pet) const;
    Ref<Image>* SlotField(std::string_view category, bool pet);
    // The image element of an icon that shows the piece's picture (its child "Icon").
    static Image* IconPicture(SceneObject& icon);

    // --- fields, in order ----------------------------------------------------------------
    Ref<SceneObject> backgroundPlace, comicFramePlace;
    Ref<Image> BackHair, Blush, Body, Coat, Eyes, Eyebrows, FaceProp, FullOutfit, Glasses, Hair, Head, Mouth, Neck,
        Outfit, Pants, PropHair, Shirt, Shoes, Socks, Tail;
    Ref<Image> BabyBackHair, BabyBlush, BabyBody, BabyCoat, BabyEyes, BabyEyebrows, BabyFaceProp, BabyFullOutfit,
        BabyGlasses, BabyHair, BabyHead, BabyMouth, BabyNeck, BabyOutfit, BabyPants, BabyPropHair, BabyShirt, BabyShoes,
        BabySocks, BabyTail;
    std::string BrowColor, HairColor, BackHairColor, HairDecoColor, MiddleHairColor;
    Event<onCategoryChangeEvent> onCategoryChange;
    Ref<OutfitsHandler> outfitsHandler;
    Ref<UnlockOutfitAD> unlockOutfitAD;
    Ref<NewOutfit> newOutfit;
    Ref<UIObjects> uIObjects;
    Ref<SceneObject> showADToUnlockOutfit_UI, showBuyOutfit_UI, showNotEnoughCoins_UI;
    Ref<SceneObject> gachaButton, genderButtonsPlace, colorsWindows, genderChooseScreen;
    Ref<SceneObject> boyBodyController;   // the doll's body
    Ref<SceneObject> girlBodyController;  // the pet's body
    Ref<ScrollRect> categoriesRect;
    Ref<SceneObject> boyCategories, girlCategories, accessoriesCategories;
    Ref<SceneObject> boyChangeButton, girlChangeButton;
    Ref<SceneObject> spawnCopiesPlace;
    Ref<SceneObject> iconsPlace, draggablesIconsPlace;
    Ref<SceneObject> iconTemplate, speechBalloonTemplate, DraggableTemplate, rateUsTag;
    bool isPet = false;  // the pet is shown; the catalogue answers for it (ShowsPet)
    bool isIntantiationTime = false;
    int ammountOfTimesToInstantiate = 150;
    SpritePtr removeItemIcon;
    SpritePtr removeItemImage;  // named "0"
    std::vector<SpriteLoad> tempSpritesReference;

private:
    enum class ListingKind { Clothing, Draggable, Background, Frames };

    void ScrollCategoryBar(const Ref<SceneObject>& bar);
    Task InstantiateIcons(ListingKind kind, std::string type, Ref<Image> slot);
    void MakeClothingIcons(const std::string& category, Ref<Image> slot);
    void MakeDraggableIcons(const std::string& kind);
    void MakeBackgroundIcons(Ref<Image> slot);
    void MakeFrameIcons(Ref<Image> slot);
    void MakeSceneIcons(const std::string& type, const std::string& folder, const std::string& iconFolder,
                        Ref<Image> slot, const std::function<void(OutfitButton&)>& lockState);
    void OrderNewAndEmptyIcons(const std::vector<OutfitButton*>& icons);
    // A copy of iconTemplate under `parent`, filled in but not yet active; null without one.
    OutfitButton* MakeIcon(SceneObject& parent, int id, const std::string& type, std::string pathOfSprite,
                           Ref<Image> slot, bool isDraggable);
    OutfitButton* MakeRemoveItemIcon(SceneObject& parent, const std::string& type, Ref<Image> slot);
    void LoadIconPicture(OutfitButton& icon, const std::string& iconFolder);
    Task EnableSlowly(Ref<SceneObject> list);
    Task LoadImageTask(int itemID, Ref<Image> image, std::string path, bool addToAssetReference);
    Task ChangeImageTransparencyTask(Ref<Image> image);
    Task SetHairColorsTask(Ref<Image> imageHair, Ref<Image> imageHairBack, std::optional<Color> hair,
                           std::optional<Color> backHair);
    void KeepIconLoad(const SpriteLoad& load);
    static SceneObject* Ancestor(SceneObject* object, int levels);

    TaskHandle reveal_;
    std::unordered_set<std::string> keptIconAddresses_;
};

}  // namespace tw
