#pragma once
// The wardrobe catalogue: for each clothing category of both characters, each prop kind and
// the backgrounds, the managed items with their unlock flags, and the advert and price
// offers that unlock them. A number its list does not hold is outside the catalogue (free).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_records.h"
#include "catalogue/clothing_categories.h"
#include "catalogue/offer_index.h"
#include "platform/core/runtime.h"

namespace tw {

class PlayerCharacter;
struct onGameLoaded;
struct CatalogueEntry;

struct onOutfitUnlockedADEvent {
    std::string type;  // category or prop kind; empty for a background
    std::int32_t outfitID = 0;
};

struct onOutfitBoughtEvent {
    std::int32_t id = 0;
    bool bought = false;
};

class OutfitsHandler : public ComponentOf<OutfitsHandler> {
public:
    static constexpr const char* kTypeName = "OutfitsHandler";
    using DollClotheParts = tw::DollClotheParts;

    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Fields(FieldVisitor& f) override;

    // --- lists by name ---------------------------------------------------------------
    // Null for a name that is not a category (or prop kind).
    OutfitList* AskForList(std::string_view type, bool isPet);
    const OutfitList* AskForList(std::string_view type, bool isPet) const;
    DragList* GetDragList(std::string_view category);
    const DragList* GetDragList(std::string_view category) const;
    BackgroundList& GetBackgroundDatas() { return backgroundDatas; }
    // Only the exact text "pet" means the pet.
    static bool CheckIfIsPet(std::string_view value) { return value == "pet"; }

    // --- questions: clothing of the character shown now ------------------------------
    // The character is the one setOutfit shows (the doll without a screen).
    bool IsIdInList(std::string_view type, int id) const;
    bool CheckIfOutfitIsUnlocked(std::string_view type, int id) const;

    // --- questions: props and backgrounds --------------------------------------------
    bool CheckIfDragIsUnlocked(std::string_view type, int id) const;
    bool CheckIfBackgroundIsUnlocked(int id) const;
    DraggableData* GetDraggableInfo(int id, std::string_view category);
    BackgroundData* GetBackgroundInfo(int id);

    // --- offers -------------------------------------------------------------------------
    bool CheckIfIsAdOutfit(int id, std::string_view category, bool isPet) const;
    int CheckIfHasPrice(int id, std::string_view category, bool isPet) const;  // 0: none
    bool CheckIfIsAdDrag(int id, std::string_view category) const;
    int CheckIfHasPriceDrag(int id, std::string_view category) const;
    bool CheckIfIsADBackground(int id) const;
    int CheckIfHasPriceBackground(int id) const;

    // --- adding (built-in contents and the version top-up) -----------------------------
    // `isPet` is the text "doll" or "pet". Offers are appended even for an item already held.
    void TryToAddOutfit(int id, std::string_view category, std::string_view isPet, bool isAdReward, int price);
    void TryToAddDrag(int id, std::string_view category, bool isAdReward, int price);
    void TryToAddBackground(int id, bool isAdReward, int price);
    void SetListsItems();
    void GameUpdateItems();

    // --- restoring from the save file -----------------------------------------------------
    void SetList(std::string_view type, OutfitList list, bool isPet);
    void SetDragList(std::string_view category, const std::optional<DragList>& list);
    // Every record of `currentList` takes the flag of the saved records with its number.
    static void UpdateDragList(DragList& currentList, const DragList& updatedList);
    void UpdateBackgroundList(const std::optional<BackgroundList>& updatedList);
    void SetBackgroundList(std::optional<BackgroundList> list);

    // --- unlocking and buying --------------------------------------------------------------
    void UnlockByADReward(int id, const std::string& type);
    void UnlockByADRewardDrag(int id, const std::string& type);
    void UnlockByADRewardBackground(int id);
    void BuyTheOutfit(int id, const std::string& type, int price);
    void BuyTheDrag(int id, const std::string& type, int price);
    void BuyTheBackground(int id, int price);

    // --- state, in order ---------------------------------------------------------------------
    Ref<Component> setOutfit;  // the dress-up screen, a ShownCharacter (dressup/ sits above the catalogue)
    Ref<PlayerCharacter> playerCharacter;
    Event<onOutfitUnlockedADEvent> onOutfitUnlockedAD;
    Event<onOutfitBoughtEvent> onOutfitBought;

    OutfitList BackHair, Blush, Body, Coat, Eyes, Eyebrows, FaceProp, FullOutfit, Glasses, Hair, Head, Mouth, Neck,
        Outfit, Pants, PropHair, Shirt, Shoes, Socks, Tail;
    OutfitList BabyBackHair, BabyBlush, BabyBody, BabyCoat, BabyEyes, BabyEyebrows, BabyFaceProp, BabyFullOutfit,
        BabyGlasses, BabyHair, BabyHead, BabyMouth, BabyNeck, BabyOutfit, BabyPants, BabyPropHair, BabyShirt, BabyShoes,
        BabySocks, BabyTail;
    std::vector<OutfitAD> outfitsAds;
    std::vector<OutfitPrices> outfitsPrices;

    DragList Food, Furniture, SmallFurniture, SpeechBalloon, DraggableShape;
    std::vector<DragAd> dragsAds;
    std::vector<DragPrices> dragsPrices;

    BackgroundList backgroundDatas;
    std::vector<BackgroundAd> backgroundAds;
    std::vector<BackgroundPrices> backgroundPrices;

private:
    void SaveNow();
    bool ShownIsPet() const;
    void AddEntry(const CatalogueEntry& entry);
    void OnGameLoaded(const onGameLoaded& loaded);
    OutfitInfo* FindOutfit(std::string_view type, int id, bool isPet);
    DraggableData* FindDrag(std::string_view type, int id);

    FirstOfferIndex<OutfitAD> outfitsAdsIndex_;
    FirstOfferIndex<OutfitPrices> outfitsPricesIndex_;
    FirstOfferIndex<DragAd> dragsAdsIndex_;
    FirstOfferIndex<DragPrices> dragsPricesIndex_;
};

}  // namespace tw
