#pragma once
// Runs a rewarded advert for a clothing item and unlocks the item when the reward comes.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class OutfitsHandler;
struct onAdRewarded;

class UnlockOutfitAD : public ComponentOf<UnlockOutfitAD> {
public:
    static constexpr const char* kTypeName = "UnlockOutfitAD";
    static void RegisterOperations(OperationRegistry& registry);
    void Fields(FieldVisitor& f) override;

    // Each call listens for exactly one advert result.
    void UserChoseToWatchAd();
    void Instance_onRewarded(Component* sender, const onAdRewarded& e);
    void HandleUserEarnedReward();

    Ref<OutfitsHandler> outfitsHandler;
    int currentOutfitIDToUnlock = 0;
    std::string currentOutfitType;
};

}  // namespace tw
