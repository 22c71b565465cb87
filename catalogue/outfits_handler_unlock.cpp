// Unlocking items by advert and buying them with coins.
#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"

namespace tw {

// A piece paid for, by coins or by an advert, is written at once (after the daily tasks have
// counted it), not at the next autosave: closing the game right after must not undo it.
void OutfitsHandler::SaveNow() {
    if (playerCharacter) playerCharacter->SaveNow();
}

void OutfitsHandler::UnlockByADReward(int id, const std::string& type) {
    OutfitInfo* record = FindOutfit(type, id, ShownIsPet());
    if (record == nullptr) return;
    record->unlocked = true;
    if (onOutfitUnlockedAD.HasListeners()) onOutfitUnlockedAD.Raise(this, {type, id});
    SaveNow();
}

void OutfitsHandler::UnlockByADRewardDrag(int id, const std::string& type) {
    DraggableData* record = FindDrag(type, id);
    if (record == nullptr) return;
    record->unlocked = true;
    if (onOutfitUnlockedAD.HasListeners()) onOutfitUnlockedAD.Raise(this, {type, id});
    SaveNow();
}

void OutfitsHandler::UnlockByADRewardBackground(int id) {
    BackgroundData* record = GetBackgroundInfo(id);
    if (record == nullptr) return;
    record->unlocked = true;
    if (onOutfitUnlockedAD.HasListeners()) onOutfitUnlockedAD.Raise(this, {"", id});
    SaveNow();
}

void OutfitsHandler::BuyTheOutfit(int id, const std::string& type, int price) {
    log().Info("Id: " + std::to_string(id) + " Type: " + type + "Price: " + std::to_string(price));
    OutfitInfo* record = FindOutfit(type, id, ShownIsPet());
    if (record == nullptr) return;
    log().Info(std::to_string(record->id));
    record->unlocked = true;
    if (playerCharacter) playerCharacter->SetCoins(-price);
    if (onOutfitBought.HasListeners()) onOutfitBought.Raise(this, {id, true});
    SaveNow();
}

void OutfitsHandler::BuyTheDrag(int id, const std::string& type, int price) {
    DraggableData* record = FindDrag(type, id);
    if (record == nullptr) return;
    record->unlocked = true;
    if (playerCharacter) playerCharacter->SetCoins(-price);
    if (onOutfitBought.HasListeners()) onOutfitBought.Raise(this, {id, true});
    SaveNow();
}

void OutfitsHandler::BuyTheBackground(int id, int price) {
    BackgroundData* record = GetBackgroundInfo(id);
    if (record == nullptr) return;
    record->unlocked = true;
    if (playerCharacter) playerCharacter->SetCoins(-price);
    if (onOutfitBought.HasListeners()) onOutfitBought.Raise(this, {id, true});
    SaveNow();
}

}  // namespace tw
