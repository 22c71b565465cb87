/*
 * Shows a rewarded advert and unlocks the current outfit if the result pays. UserChoseToWatchAd
 * subscribes before it shows, and the result passes through Instance_onRewarded to
 * HandleUserEarnedReward. The id and type are read only when the reward arrives, so they must
 * still name the same item then.
 */
#include "ads/unlock_outfit_ad.h"

#include <memory>

#include "ads/ad_initializer.h"
#include "ads/rewarded_ad.h"
#include "catalogue/outfits_handler.h"

namespace tw {

void UnlockOutfitAD::RegisterOperations(OperationRegistry& registry) {
    registry.Add("UserChoseToWatchAd", &UnlockOutfitAD::UserChoseToWatchAd);
    registry.Add("HandleUserEarnedReward", &UnlockOutfitAD::HandleUserEarnedReward);
}

void UnlockOutfitAD::Fields(FieldVisitor& f) {
    TW_FIELDS(f, outfitsHandler, currentOutfitIDToUnlock, currentOutfitType);
}

void UnlockOutfitAD::UserChoseToWatchAd() {
    RewardedAd* rewarded = ADInitializer::SharedRewardedAd(app());
    if (rewarded == nullptr) {
        log().Warning("No rewarded advert service to unlock " + currentOutfitType + " " +
                      std::to_string(currentOutfitIDToUnlock));
        return;
    }
    // The listener removes itself when its one result has arrived.
    auto subscription = std::make_shared<Subscription>();
    Ref<RewardedAd> service = rewarded;
    *subscription =
        rewarded->onRewarded.Subscribe(*this, [this, service, subscription](Component* sender, const onAdRewarded& e) {
            // The listener needs its own handle to unsubscribe, but Subscribe returns that handle
            // only after the lambda is built. The shared pointer is copied into the lambda first
            // and filled afterwards.
            if (service) service->onRewarded.Unsubscribe(*subscription);
            Instance_onRewarded(sender, e);
        });
    rewarded->ShowAd();
}

void UnlockOutfitAD::Instance_onRewarded(Component*, const onAdRewarded& e) {
    if (e.reward) HandleUserEarnedReward();
}

void UnlockOutfitAD::HandleUserEarnedReward() {
    if (outfitsHandler) outfitsHandler->UnlockByADReward(currentOutfitIDToUnlock, currentOutfitType);
}

}  // namespace tw
