#pragma once
// Rewarded videos: callers subscribe to onRewarded, call ShowAd, and get exactly one result.
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/runtime.h"

namespace tw {

struct onAdRewarded {
    bool reward = false;  // false: the advert could not be shown
};

class RewardedAd : public ComponentOf<RewardedAd> {
public:
    static constexpr const char* kTypeName = "RewardedAd";
    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Start() override;
    void Fields(FieldVisitor& f) override {
        TW_FIELDS(f, available);
        f.Hidden(onRewarded);
    }

    void ShowAd();
    void LoadAd();
    void RewardedVideoOnAdRewardedEvent(const AdRewardedRecord& record);
    void RewardedVideoOnAdShowFailedEvent(const AdShowFailedRecord& record);

    Event<onAdRewarded> onRewarded;
    bool available = false;
};

}  // namespace tw
