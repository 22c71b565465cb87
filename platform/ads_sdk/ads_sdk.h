#pragma once
// The ad mediation SDK as the game calls it: rewarded videos, interstitials and a banner.
// Every event reaches the game on the main thread, in the frame loop or within a call.
#include <string>

#include "platform/events/event.h"

namespace tw {

enum class AdFormat { RewardedVideo, Interstitial, Banner };
enum class BannerSize { Standard };  // 320 x 50
enum class BannerPosition { Bottom, Top };

struct AdInfo {
    std::string adUnit;
    std::string adNetwork;
};

struct AdError {
    int code = 0;
    std::string description;
};

struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

struct AdRewardedRecord {
    AdPlacement placement;
    AdInfo info;
};
struct AdShowFailedRecord {
    AdError error;
    AdInfo info;
};
struct AdInfoRecord {
    AdInfo info;
};
struct AdErrorRecord {
    AdError error;
};
struct AdNoInfoRecord {};

class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    virtual void Init(const std::string& appKey, AdFormat format) = 0;
    virtual void SetPauseState(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void LoadRewardedVideo() = 0;
    // Answered by exactly one of onAdRewarded and onAdShowFailed.
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadInterstitial() = 0;
    // Answered by onAdClosed once the player dismisses it, or by onAdShowFailed.
    virtual void ShowInterstitial() = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    struct RewardedVideoEvents {
        Event<AdRewardedRecord> onAdRewarded;
        Event<AdShowFailedRecord> onAdShowFailed;
        Event<AdInfoRecord> onAdOpened;
        Event<AdInfoRecord> onAdClosed;
        Event<AdInfoRecord> onAdAvailable;
        Event<AdNoInfoRecord> onAdUnavailable;
        Event<AdRewardedRecord> onAdClicked;
    } rewardedVideo;

    struct InterstitialEvents {
        Event<AdInfoRecord> onAdClosed;
        Event<AdShowFailedRecord> onAdShowFailed;
        Event<AdInfoRecord> onAdReady;
        Event<AdErrorRecord> onAdLoadFailed;
        Event<AdInfoRecord> onAdOpened;
        Event<AdInfoRecord> onAdClicked;
        Event<AdInfoRecord> onAdShowSucceeded;
    } interstitial;

    struct BannerEvents {
        Event<AdInfoRecord> onAdLoaded;
        Event<AdErrorRecord> onAdLoadFailed;
        Event<AdInfoRecord> onAdScreenPresented;
        Event<AdInfoRecord> onAdScreenDismissed;
    } banner;
};

}  // namespace tw
