#pragma once
// The banner at the bottom of the screen: loaded once the loading screen has closed, shown
// while the player dresses or saves a character, hidden while composing a scene and once the
// studio is left.
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/runtime.h"

namespace tw {

class BannerAd : public ComponentOf<BannerAd> {
public:
    static constexpr const char* kTypeName = "BannerAd";
    static void RegisterOperations(OperationRegistry& registry);
    void Start() override;
    void OnDestroy() override;

    void LoadBanner();
    void BannerState(bool state);
    void DestroyBanner();
    void BannerOnAdLoadedEvent(const AdInfoRecord& record);
};

}  // namespace tw
