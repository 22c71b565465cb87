#pragma once
// Coins for an advert: a button sets the amount, then asks for the advert; every advert
// that pays adds that many coins. No daily limit.
#include <cstdint>

#include "ads/rewarded_advert_request.h"
#include "platform/core/runtime.h"

namespace tw {

class PlayerCharacter;

class RewardCoinADs : public ComponentOf<RewardCoinADs> {
public:
    static constexpr const char* kTypeName = "RewardCoinADs";
    static void RegisterOperations(OperationRegistry& registry);
    void Fields(FieldVisitor& f) override;

    void SetValueToReward(int amount) { valueToReward = amount; }
    void UserChoseToWatchAd();

    Ref<PlayerCharacter> playerCharacter;
    std::int32_t valueToReward = 0;

private:
    RewardedAdvertRequest advert_;
};

}  // namespace tw
