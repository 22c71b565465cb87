/*
 * Starts the ad SDK for three formats and makes one component the shared route to the advert
 * services. Awake fills the references that the static accessors read, so a caller that asks
 * earlier gets null. Pause changes go straight on to the SDK.
 */
#include "ads/ad_initializer.h"

#include "ads/ads_settings.h"
#include "ads/banner_ad.h"
#include "ads/interstitial_ad.h"
#include "ads/rewarded_ad.h"
#include "platform/ads_sdk/simulated_ad_network.h"

namespace tw {

void ADInitializer::RegisterOperations(OperationRegistry& registry) {
    registry.Add("OnApplicationPause", &ADInitializer::OnApplicationPause);
}

void ADInitializer::Awake() {
    auto& shared = app().State<ADInitializerShared>();
    // The first one wins: a later initializer still fills its own fields and repeats the Init
    // calls, but the accessors go on answering from the one stored here.
    if (!shared.Instance) shared.Instance = this;
    interstitialAd = GetComponent<InterstitialAd>();
    rewardedAd = GetComponent<RewardedAd>();
    bannerAd = GetComponent<BannerAd>();
    adsKey = std::string(AdsSettings::kAppKey);
    AdsSdk& sdk = AdsSdkFor(app());
    sdk.Init(adsKey, AdFormat::RewardedVideo);
    sdk.Init(adsKey, AdFormat::Interstitial);
    sdk.Init(adsKey, AdFormat::Banner);
}

void ADInitializer::Fields(FieldVisitor& f) {
    f.Computed("adsKey", adsKey.empty() ? "" : "(set)");  // the key stays out of dumps and logs
    TW_FIELDS(f, interstitialAd, rewardedAd, bannerAd);
}

RewardedAd* ADInitializer::SharedRewardedAd(Application& app) {
    ADInitializer* holder = Instance(app);
    return holder ? holder->rewardedAd.get() : nullptr;
}

InterstitialAd* ADInitializer::SharedInterstitialAd(Application& app) {
    ADInitializer* holder = Instance(app);
    return holder ? holder->interstitialAd.get() : nullptr;
}

void ADInitializer::OnApplicationPause(bool isPaused) { AdsSdkFor(app()).SetPauseState(isPaused); }

}  // namespace tw
