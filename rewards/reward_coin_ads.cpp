#include "rewards/reward_coin_ads.h"

#include "catalogue/player_character.h"

namespace tw {

void RewardCoinADs::RegisterOperations(OperationRegistry& registry) {
    registry.Add("SetValueToReward", &RewardCoinADs::SetValueToReward);
    registry.Add("UserChoseToWatchAd", &RewardCoinADs::UserChoseToWatchAd);
}

void RewardCoinADs::VisitRefs(RefVisitor& visitor) { RemapRefs(visitor, playerCharacter); }

void RewardCoinADs::Inspect(Json& state) const {
    state["playerCharacter"] = InspectRef(playerCharacter);
    state["valueToReward"] = valueToReward;
}

void RewardCoinADs::UserChoseToWatchAd() {
    advert_.Show(*this, [this](bool reward) {
        if (reward && playerCharacter) playerCharacter->SetCoins(valueToReward);
    });
}

}  // namespace tw
