/*
 * Runs one rewarded advert for a caller and passes on its result. The three handlers share a
 * Watch, which tells them whether a reward came while the advert was still on screen, and finish
 * ends all three subscriptions. The request must outlive the advert, because finish writes to
 * pending_.
 */
#include "ads/rewarded_advert_request.h"

#include "ads/ad_initializer.h"
#include "ads/rewarded_ad.h"
#include "platform/ads_sdk/simulated_ad_network.h"

namespace tw {

// The subscriptions of one request, dropped together when its result has been told.
struct RewardedAdvertRequest::Watch {
    Ref<RewardedAd> service;
    Subscription rewarded, opened, closed;
    bool open = false;
    bool rewardWaiting = false;
};

bool RewardedAdvertRequest::Show(Component& owner, std::function<void(bool reward)> onResult, bool afterClose) {
    // The second call's onResult is dropped, although it returns true.
    if (pending_) return true;  // a second tap while the advert opens is the same request
    RewardedAd* rewarded = ADInitializer::SharedRewardedAd(owner.app());
    if (rewarded == nullptr) {
        owner.log().Warning(std::string(owner.TypeName()) + ": no rewarded advert service");
        return false;
    }
    pending_ = true;
    AdsSdk& sdk = AdsSdkFor(owner.app());
    auto watch = std::make_shared<Watch>();
    watch->service = rewarded;
    auto finish = [this, watch, &sdk, onResult](bool reward) {
        if (watch->service) watch->service->onRewarded.Unsubscribe(watch->rewarded);
        sdk.rewardedVideo.onAdOpened.Unsubscribe(watch->opened);
        sdk.rewardedVideo.onAdClosed.Unsubscribe(watch->closed);
        // Cleared before onResult runs, so the callback can ask for another advert.
        pending_ = false;
        onResult(reward);
    };
    watch->rewarded =
        rewarded->onRewarded.Subscribe(owner, [watch, finish, afterClose](Component*, const onAdRewarded& e) {
            // With afterClose, the order opened, rewarded, closed holds the reward until the
            // close. A reward after the close, or a result of false, is told at once.
            if (e.reward && afterClose && watch->open)
                watch->rewardWaiting = true;
            else
                finish(e.reward);
        });
    watch->opened =
        sdk.rewardedVideo.onAdOpened.Subscribe(owner, [watch](Component*, const AdInfoRecord&) { watch->open = true; });
    watch->closed = sdk.rewardedVideo.onAdClosed.Subscribe(owner, [watch, finish](Component*, const AdInfoRecord&) {
        watch->open = false;
        if (watch->rewardWaiting) finish(true);
    });
    rewarded->ShowAd();
    return true;
}

}  // namespace tw
