#pragma once
// One icon of a category list: its badges ("AD", "NEW", "Price"), the mark of the piece worn
// ("Worn"), and the tap that draws the piece, places a prop, or offers the advert or the
// purchase that unlocks it; a piece bought or unlocked from its button is put on at once.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class Image;
class OutfitsHandler;
class PlayerCharacter;
class SetOutfit;
class UnlockOutfitAD;
struct onOutfitBoughtEvent;
struct onOutfitUnlockedADEvent;

class OutfitButton : public ComponentOf<OutfitButton> {
public:
    static constexpr const char* kTypeName = "OutfitButton";
    static constexpr const char* kWornMark = "Worn";

    static void RegisterOperations(OperationRegistry& registry);
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    void DoTheClick();
    void UnlockTroughAD();
    void UnlockTroughIntersticialAD();
    void BuyOufit();
    void BuyDrag();
    void BuyBackground();

    // --- fields, in order ------------------------------------------------------------------
    std::string pathOfSprite;  // the folder of the full-size sprite, ending in "/"
    Ref<Image> pieceImage;     // the slot the piece is drawn into; empty for props
    int id = 0;
    std::string type;  // category, "Background", "Frames", or a prop kind
    bool isUnlocked = false;
    bool isADReward = false;
    bool isSpeechBalloon = false;
    int price = 0;
    bool isNew = false;
    Ref<UnlockOutfitAD> unlockOutfitAD;
    Ref<OutfitsHandler> outfitsHandler;
    Ref<PlayerCharacter> playerCharacter;
    Ref<SceneObject> showADToUnlockOutfit_UI, showBuyOutfit_UI, showNotEnoughCoins_UI;
    bool isDraggable = false;
    Ref<SetOutfit> setOutfit;

private:
    void ShowBadges();
    void Place();
    void ApplyClothingRules();
    void Wear();
    void WearIfAsked(bool unlockedNow);
    void MarkIfWorn();
    void OfferUnlock();
    void OnUnlockedAD(const onOutfitUnlockedADEvent& e);
    void OnBought(const onOutfitBoughtEvent& e);
    // Sets isUnlocked and hides "AD"; false (with a warning) when the badge is missing.
    bool DropADBadge();
    void CloseAnimated(const Ref<SceneObject>& window);
    void SetBadge(const char* name, bool shown);

    Subscription unlockedSubscription_;
    bool wearOnUnlock_ = false;  // the player asked to unlock this piece: it goes on once it is
    bool wornShown_ = false;
    std::string wornName_;  // the slot's sprite name while this piece is worn
};

}  // namespace tw
