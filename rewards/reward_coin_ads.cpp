/*
 * Asks for an advert on a tap and, if it pays, credits the stored amount and saves at once.
 */
#include "rewards/reward_coin_ads.h"

#include "catalogue/player_character.h"

namespace tw {

void RewardCoinADs::RegisterOperations(OperationRegistry& registry) {
    registry.Add("SetValueToReward", &RewardCoinADs::SetValueToReward);
    registry.Add("UserChoseToWatchAd", &RewardCoinADs::UserChoseToWatchAd);
}

void RewardCoinADs::Fields(FieldVisitor& f) {
    TW_FIELDS(f, playerCharacter, valueToReward);
    f.Hidden(advert_);
}

void RewardCoinADs::UserChoseToWatchAd() {
    advert_.Show(*this, [this](bool reward) {
        if (reward && playerCharacter) {
            // Read when the result arrives, so the amount last set is the one paid.
            playerCharacter->SetCoins(valueToReward);
            playerCharacter->SaveNow();
        }
    });
}

}  // namespace tw
