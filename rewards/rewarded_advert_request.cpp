/*
 * Turns the shared service's event into one answer for one caller: subscribe, show, then
 * unsubscribe at the first result.
 */
#include "rewards/rewarded_advert_request.h"

#include <memory>

#include "ads/ad_initializer.h"
#include "ads/rewarded_ad.h"

namespace tw {

bool RewardedAdvertRequest::Show(Component& owner, std::function<void(bool reward)> onResult) {
    if (pending_) return true;  // a second tap while the advert opens is the same request
    RewardedAd* rewarded = ADInitializer::SharedRewardedAd(owner.app());
    if (rewarded == nullptr) {
        owner.log().Warning(std::string(owner.TypeName()) + ": no rewarded advert service");
        return false;
    }
    pending_ = true;
    // The handler needs its own subscription, known only after `Subscribe` returns, hence the
    // shared holder.
    auto subscription = std::make_shared<Subscription>();
    Ref<RewardedAd> service = rewarded;
    *subscription = rewarded->onRewarded.Subscribe(
        owner, [this, service, subscription, onResult = std::move(onResult)](Component*, const onAdRewarded& e) {
            if (service) service->onRewarded.Unsubscribe(*subscription);
            // Cleared first, so `onResult` may ask for another advert.
            pending_ = false;
            onResult(e.reward);
        });
    rewarded->ShowAd();
    return true;
}

}  // namespace tw
