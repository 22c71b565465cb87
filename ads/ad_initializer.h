#pragma once
// Initialises the ad SDK and is the one place through which the other parts reach the three
// advert services.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class ADInitializer;
class InterstitialAd;
class RewardedAd;
class BannerAd;

struct ADInitializerShared {
    Ref<ADInitializer> Instance;  // the first initializer created; later ones leave it
};

class ADInitializer : public ComponentOf<ADInitializer> {
public:
    static constexpr const char* kTypeName = "ADInitializer";
    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Fields(FieldVisitor& f) override;

    static ADInitializer* Instance(Application& app) { return app.State<ADInitializerShared>().Instance.get(); }
    // The rewarded service of the shared initializer, or null.
    static RewardedAd* SharedRewardedAd(Application& app);
    static InterstitialAd* SharedInterstitialAd(Application& app);

    void OnApplicationPause(bool isPaused) override;

    std::string adsKey;
    Ref<InterstitialAd> interstitialAd;
    Ref<RewardedAd> rewardedAd;
    Ref<BannerAd> bannerAd;
};

}  // namespace tw
