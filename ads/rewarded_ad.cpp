/*
 * Turns the SDK's rewarded-video events into a single event with a yes or no. A reward raises
 * onRewarded with true and a failed show raises it with false; both then request the next video.
 * Awake requests the first one.
 */
#include "ads/rewarded_ad.h"

#include "platform/ads_sdk/simulated_ad_network.h"

namespace tw {

void RewardedAd::RegisterOperations(OperationRegistry& registry) {
    registry.Add("ShowAd", &RewardedAd::ShowAd);
    registry.Add("LoadAd", &RewardedAd::LoadAd);
}

void RewardedAd::Awake() { LoadAd(); }

void RewardedAd::Start() {
    auto& events = AdsSdkFor(app()).rewardedVideo;
    events.onAdRewarded.Subscribe(*this,
                                  [this](Component*, const AdRewardedRecord& r) { RewardedVideoOnAdRewardedEvent(r); });
    events.onAdShowFailed.Subscribe(
        *this, [this](Component*, const AdShowFailedRecord& r) { RewardedVideoOnAdShowFailedEvent(r); });
}

void RewardedAd::ShowAd() { AdsSdkFor(app()).ShowRewardedVideo(); }

void RewardedAd::LoadAd() {
    AdsSdk& sdk = AdsSdkFor(app());
    // Read before the request below, so the field tells what was ready on entry, not what this
    // load brings.
    available = sdk.IsRewardedVideoAvailable();
    sdk.LoadRewardedVideo();
}

void RewardedAd::RewardedVideoOnAdRewardedEvent(const AdRewardedRecord&) {
    if (onRewarded.HasListeners()) onRewarded.Raise(this, {true});
    LoadAd();
}

void RewardedAd::RewardedVideoOnAdShowFailedEvent(const AdShowFailedRecord&) {
    if (onRewarded.HasListeners()) onRewarded.Raise(this, {false});
    LoadAd();
}

}  // namespace tw
