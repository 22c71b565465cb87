#pragma once
// The ad SDK stand-in: a simulated network that fills requests after a short load, shows
// full-screen adverts inside the game (a rewarded video grants its reward when its countdown
// ends; an interstitial can be dismissed after a few seconds) and a banner strip. It lives
// for the whole application and runs in the frame loop; its clocks are real time.
#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads_sdk/ad_fill.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/frame_system.h"
#include "platform/core/ref.h"

namespace tw {

class Application;
class SceneObject;

class SimulatedAdNetwork : public AdsSdk, public FrameSystem {
public:
    struct Timing {
        double loadSeconds = 1.0;
        double rewardedSeconds = 5.0;            // the countdown before the reward
        double interstitialClosableAfter = 3.0;  // before that the close button is hidden
    };
    enum class Showing { None, RewardedVideo, Interstitial };

    static constexpr const char* kOverlayName = "AdvertOverlay";
    static constexpr const char* kBannerName = "AdvertBanner";

    SimulatedAdNetwork(Application& app, AdFill fill);
    ~SimulatedAdNetwork() override;

    void SetFill(AdFill fill) { fill_ = fill; }
    const AdFill& fill() const { return fill_; }
    Timing timing;

    // --- AdsSdk ----------------------------------------------------------------------------
    void Init(const std::string& appKey, AdFormat format) override;
    void SetPauseState(bool paused) override { paused_ = paused; }
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    // --- the player's side -----------------------------------------------------------------
    // Dismisses the full-screen advert; false while it may not be closed yet.
    bool CloseAdvert();
    Showing showing() const { return showing_; }
    bool CanClose() const;
    double SecondsLeft() const;  // of the countdown or until the close button appears
    bool rewardGranted() const { return rewardGranted_; }
    bool bannerLoaded() const { return bannerLoaded_; }
    bool bannerShown() const { return bannerShown_; }
    bool paused() const { return paused_; }
    bool initialised(AdFormat format) const { return initialised_[static_cast<int>(format)]; }
    const std::string& appKey() const { return appKey_; }

    // --- FrameSystem -----------------------------------------------------------------------
    void BeginFrame() override;

private:
    double Now() const;
    bool DrawFill();
    // Runs `action` in the first frame at or after `delay` seconds from now.
    void After(double delay, std::function<void()> action);
    void FinishShow();
    void KeepObjects();

    Application& app_;
    AdFill fill_;
    std::mt19937 random_;
    std::string appKey_;
    std::array<bool, 3> initialised_{};
    bool paused_ = false;

    bool rewardedAvailable_ = false;
    bool rewardedLoading_ = false;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    int bannerLoadGeneration_ = 0;

    Showing showing_ = Showing::None;
    double shownAt_ = 0;
    bool rewardGranted_ = false;
    Ref<SceneObject> overlay_;
    Ref<SceneObject> closedOverlay_;  // hidden, destroyed in the next frame step
    Ref<SceneObject> bannerStrip_;

    struct Pending {
        double at;
        std::function<void()> action;
    };
    std::vector<Pending> pending_;
};

// The application's ad SDK: installed with the game's fill setting, unless the command line
// chose one (AppOptions::ads). Installing twice keeps the first.
SimulatedAdNetwork& InstallAdsSdk(Application& app, std::string_view fillSetting);
// The installed SDK; installs one that always fills when there is none yet.
SimulatedAdNetwork& AdsSdkFor(Application& app);

}  // namespace tw
