// Unlocking items by advert and buying them with coins.
#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"

namespace tw {

// Acts on the character shown now, so SetShownCharacter must be up to date before the reward
// arrives.
void OutfitsHandler::UnlockByADReward(int id, const std::string& type) {
    OutfitInfo* record = FindOutfit(type, id, ShownIsPet());
    if (record == nullptr) return;
    // Set before the event, so a listener that asks CheckIfOutfitIsUnlocked already gets true.
    record->unlocked = true;
    if (onOutfitUnlockedAD.HasListeners()) onOutfitUnlockedAD.Raise(this, {type, id});
}

// Needs no shown character; an unknown kind or number ends without an event.
void OutfitsHandler::UnlockByADRewardDrag(int id, const std::string& type) {
    DraggableData* record = FindDrag(type, id);
    if (record == nullptr) return;
    record->unlocked = true;
    if (onOutfitUnlockedAD.HasListeners()) onOutfitUnlockedAD.Raise(this, {type, id});
}

void OutfitsHandler::UnlockByADRewardBackground(int id) {
    BackgroundData* record = GetBackgroundInfo(id);
    if (record == nullptr) return;
    record->unlocked = true;
    // The empty type tells listeners that the number belongs to a background.
    if (onOutfitUnlockedAD.HasListeners()) onOutfitUnlockedAD.Raise(this, {"", id});
}

// The price is the one the caller passes; the offer list is not consulted here.
void OutfitsHandler::BuyTheOutfit(int id, const std::string& type, int price) {
    log().Info("Id: " + std::to_string(id) + " Type: " + type + "Price: " + std::to_string(price));
    OutfitInfo* record = FindOutfit(type, id, ShownIsPet());
    if (record == nullptr) return;
    log().Info(std::to_string(record->id));
    record->unlocked = true;
    // SetCoins adds its argument, so a price of 300 goes in as -300. The total changes at once,
    // and listeners of the event below read the new balance.
    if (playerCharacter) playerCharacter->SetCoins(-price);
    if (onOutfitBought.HasListeners()) onOutfitBought.Raise(this, {id, true});
}

void OutfitsHandler::BuyTheDrag(int id, const std::string& type, int price) {
    DraggableData* record = FindDrag(type, id);
    if (record == nullptr) return;
    record->unlocked = true;
    if (playerCharacter) playerCharacter->SetCoins(-price);
    // The event carries the number but no kind, so a listener cannot tell a prop from clothing by
    // it.
    if (onOutfitBought.HasListeners()) onOutfitBought.Raise(this, {id, true});
}

// Follows the same order as the other purchases: flag, coins, event.
void OutfitsHandler::BuyTheBackground(int id, int price) {
    BackgroundData* record = GetBackgroundInfo(id);
    if (record == nullptr) return;
    record->unlocked = true;
    if (playerCharacter) playerCharacter->SetCoins(-price);
    if (onOutfitBought.HasListeners()) onOutfitBought.Raise(this, {id, true});
}

}  // namespace tw
