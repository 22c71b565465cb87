/*
 * Simulates an ad network inside the frame loop. Load and show calls change flags and queue their
 * events in pending_, and BeginFrame raises those events once they are due. For each format the
 * game calls Init, loads, waits for the load event and then shows; a show uses up a loaded
 * full-screen advert. showing_ lets only one full-screen advert run at a time, and KeepObjects
 * makes the overlay and the banner strip follow the flags.
 */
#include "platform/ads_sdk/simulated_ad_network.h"

#include <algorithm>

#include "platform/ads_sdk/ad_banner_strip.h"
#include "platform/ads_sdk/ad_overlay.h"
#include "platform/core/application.h"

namespace tw {

namespace {

const AdInfo kRewardedInfo{"rewardedVideo", "simulated"};
const AdInfo kInterstitialInfo{"interstitial", "simulated"};
const AdInfo kBannerInfo{"banner", "simulated"};
const AdPlacement kPlacement{"DefaultRewardedVideo", "Reward", 1};
const AdError kNoFill{509, "No ads to show"};
const AdError kNotInitialised{508, "The SDK is not initialised for this format"};
const AdError kBusy{526, "Another advert is showing"};

}  // namespace

// A deterministic run uses a fixed seed, so the same sequence of Probability draws comes out
// again.
SimulatedAdNetwork::SimulatedAdNetwork(Application& app, AdFill fill)
    : app_(app), fill_(fill), random_(app.options().deterministic ? 20240501u : std::random_device{}()) {}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

double SimulatedAdNetwork::Now() const { return app_.clock().realtime; }

bool SimulatedAdNetwork::DrawFill() {
    switch (fill_.mode) {
        case AdFill::Mode::Always:
        case AdFill::Mode::Instant:
            return true;
        case AdFill::Mode::Never:
            return false;
        case AdFill::Mode::Probability:
            // The draw lies in [0, 1), so probability 0 never fills and 1 always does; 0.7 fills
            // about seven requests in ten.
            return std::uniform_real_distribution<double>(0, 1)(random_) < fill_.probability;
    }
    return false;
}

void SimulatedAdNetwork::After(double delay, std::function<void()> action) {
    // Even a delay of 0 waits for a BeginFrame, so a caller does not receive the queued event
    // inside its own call.
    pending_.push_back({Now() + delay, std::move(action)});
}

void SimulatedAdNetwork::Init(const std::string& appKey, AdFormat format) {
    if (appKey.empty()) return;  // no key, no adverts of any format
    appKey_ = appKey;
    // Formats are switched on one by one, and nothing here switches one off again.
    initialised_[static_cast<int>(format)] = true;
}

// --- rewarded video ---------------------------------------------------------------------------

void SimulatedAdNetwork::LoadRewardedVideo() {
    // At most one load is under way, and a loaded advert is kept until shown. A repeated request
    // raises no event of its own.
    if (rewardedAvailable_ || rewardedLoading_) return;
    rewardedLoading_ = true;
    const double delay = fill_.mode == AdFill::Mode::Instant ? 0 : timing.loadSeconds;
    After(delay, [this] {
        rewardedLoading_ = false;
        // Initialisation is checked when the load ends, so an Init made during the delay still
        // counts. Both flags are settled before the event, which lets a handler show the advert or
        // load again straight away.
        rewardedAvailable_ = initialised(AdFormat::RewardedVideo) && DrawFill();
        if (rewardedAvailable_)
            rewardedVideo.onAdAvailable.Raise(nullptr, {kRewardedInfo});
        else
            rewardedVideo.onAdUnavailable.Raise(nullptr, {});
    });
}

void SimulatedAdNetwork::ShowRewardedVideo() {
    if (showing_ != Showing::None || !rewardedAvailable_ || !initialised(AdFormat::RewardedVideo)) {
        // The first reason that applies wins: another advert on screen, then an initialised format
        // with nothing loaded, then a missing Init. The error is captured by value because the
        // state may differ by the time the event is raised.
        const AdError error = showing_ != Showing::None              ? kBusy
                              : initialised(AdFormat::RewardedVideo) ? kNoFill
                                                                     : kNotInitialised;
        After(0, [this, error] { rewardedVideo.onAdShowFailed.Raise(nullptr, {error, kRewardedInfo}); });
        return;
    }
    // The loaded advert is spent here, so the next show needs a new load.
    rewardedAvailable_ = false;
    if (fill_.mode == AdFill::Mode::Instant) {
        // showing_ stays None in this mode, so no overlay is built. One action raises all three
        // events, which fixes their order within a single frame.
        After(0, [this] {
            rewardedVideo.onAdOpened.Raise(nullptr, {kRewardedInfo});
            rewardedVideo.onAdRewarded.Raise(nullptr, {kPlacement, kRewardedInfo});
            rewardedVideo.onAdClosed.Raise(nullptr, {kRewardedInfo});
        });
        return;
    }
    // The show state must be complete before KeepObjects, because building the overlay runs its
    // Update, which reads showing_, shownAt_ and rewardGranted_ back from here.
    showing_ = Showing::RewardedVideo;
    shownAt_ = Now();
    rewardGranted_ = false;
    KeepObjects();
    After(0, [this] { rewardedVideo.onAdOpened.Raise(nullptr, {kRewardedInfo}); });
}

// --- interstitial --------------------------------------------------------------------------------

void SimulatedAdNetwork::LoadInterstitial() {
    if (interstitialReady_ || interstitialLoading_) return;
    interstitialLoading_ = true;
    const double delay = fill_.mode == AdFill::Mode::Instant ? 0 : timing.loadSeconds;
    After(delay, [this] {
        interstitialLoading_ = false;
        // A missing Init is reported before any draw, so it does not advance the random sequence.
        if (!initialised(AdFormat::Interstitial)) {
            interstitial.onAdLoadFailed.Raise(nullptr, {kNotInitialised});
        } else if (DrawFill()) {
            interstitialReady_ = true;
            interstitial.onAdReady.Raise(nullptr, {kInterstitialInfo});
        } else {
            interstitial.onAdLoadFailed.Raise(nullptr, {kNoFill});
        }
    });
}

void SimulatedAdNetwork::ShowInterstitial() {
    // No check of Init is needed: interstitialReady_ becomes true only after the load has found
    // the format initialised.
    if (showing_ != Showing::None || !interstitialReady_) {
        const AdError error = showing_ != Showing::None ? kBusy : kNoFill;
        After(0, [this, error] { interstitial.onAdShowFailed.Raise(nullptr, {error, kInterstitialInfo}); });
        return;
    }
    interstitialReady_ = false;
    if (fill_.mode == AdFill::Mode::Instant) {
        After(0, [this] {
            interstitial.onAdOpened.Raise(nullptr, {kInterstitialInfo});
            interstitial.onAdShowSucceeded.Raise(nullptr, {kInterstitialInfo});
            interstitial.onAdClosed.Raise(nullptr, {kInterstitialInfo});
        });
        return;
    }
    showing_ = Showing::Interstitial;
    shownAt_ = Now();
    KeepObjects();
    After(0, [this] {
        interstitial.onAdOpened.Raise(nullptr, {kInterstitialInfo});
        interstitial.onAdShowSucceeded.Raise(nullptr, {kInterstitialInfo});
    });
}

// --- the full-screen advert ----------------------------------------------------------------------

bool SimulatedAdNetwork::CanClose() const {
    // A rewarded video waits for the grant made in BeginFrame rather than for the clock, so its
    // close event cannot come before its reward. An interstitial depends on elapsed time alone.
    switch (showing_) {
        case Showing::None:
            return false;
        case Showing::RewardedVideo:
            return rewardGranted_;
        case Showing::Interstitial:
            return Now() - shownAt_ >= timing.interstitialClosableAfter;
    }
    return false;
}

double SimulatedAdNetwork::SecondsLeft() const {
    const double length = showing_ == Showing::RewardedVideo  ? timing.rewardedSeconds
                          : showing_ == Showing::Interstitial ? timing.interstitialClosableAfter
                                                              : 0;
    // A 5 second video shown at 12.0 has 3.2 seconds left at 13.8. The clamp holds the result at 0
    // after the end and when nothing is showing.
    return std::max(0.0, length - (Now() - shownAt_));
}

bool SimulatedAdNetwork::CloseAdvert() {
    if (!CanClose()) return false;
    FinishShow();
    return true;
}

void SimulatedAdNetwork::FinishShow() {
    // showing_ is reset before the close event, so a handler can show another loaded advert at
    // once without getting kBusy. The old value is kept to choose which event to raise.
    const Showing was = showing_;
    showing_ = Showing::None;
    // Hidden now, destroyed in the next frame step: the close may come from the overlay's own
    // button, which is still running its click.
    if (SceneObject* overlay = overlay_.get()) {
        overlay->SetActive(false);
        closedOverlay_ = overlay;
    }
    // Letting go of the old overlay allows KeepObjects to build a fresh one, even from within the
    // close handler below.
    overlay_ = nullptr;
    if (was == Showing::RewardedVideo) rewardedVideo.onAdClosed.Raise(nullptr, {kRewardedInfo});
    if (was == Showing::Interstitial) interstitial.onAdClosed.Raise(nullptr, {kInterstitialInfo});
}

// --- banner ----------------------------------------------------------------------------------------

void SimulatedAdNetwork::LoadBanner(BannerSize, BannerPosition) {
    // Each request takes a new number, which cancels older ones. If load 1 is waiting when
    // DestroyBanner raises the counter to 2, its action finds 1 against 2 and stops without an
    // event.
    const int generation = ++bannerLoadGeneration_;
    const double delay = fill_.mode == AdFill::Mode::Instant ? 0 : timing.loadSeconds;
    After(delay, [this, generation] {
        if (generation != bannerLoadGeneration_) return;  // destroyed or asked again meanwhile
        if (!initialised(AdFormat::Banner)) {
            banner.onAdLoadFailed.Raise(nullptr, {kNotInitialised});
        } else if (DrawFill()) {
            bannerLoaded_ = true;
            banner.onAdLoaded.Raise(nullptr, {kBannerInfo});
        } else {
            banner.onAdLoadFailed.Raise(nullptr, {kNoFill});
        }
    });
}

void SimulatedAdNetwork::DisplayBanner() {
    // A call before the load has ended is dropped, not remembered; the game has to call again
    // after onAdLoaded.
    if (!bannerLoaded_) return;
    bannerShown_ = true;
    KeepObjects();
}

void SimulatedAdNetwork::HideBanner() {
    // bannerLoaded_ stays set, so the banner can be displayed again without another load.
    bannerShown_ = false;
    KeepObjects();
}

void SimulatedAdNetwork::DestroyBanner() {
    // Drops a load still under way, which would otherwise mark the banner as loaded again after
    // this call.
    ++bannerLoadGeneration_;
    bannerLoaded_ = false;
    bannerShown_ = false;
    KeepObjects();
}

// --- frame loop ----------------------------------------------------------------------------------

// The overlay and the strip are scene roots; a scene change takes them away, so they are made
// again while they are wanted.
void SimulatedAdNetwork::KeepObjects() {
    // A wanted object is built only while its reference is empty, so repeated calls make no
    // duplicates.
    if (showing_ != Showing::None && !overlay_) {
        overlay_ = &BuildAdOverlay(app_, kOverlayName);
    }
    if (bannerShown_ && !bannerStrip_) {
        bannerStrip_ = &BuildAdBannerStrip(app_, kBannerName);
    } else if (!bannerShown_ && bannerStrip_) {
        app_.Destroy(bannerStrip_.get());
        bannerStrip_ = nullptr;
    }
}

void SimulatedAdNetwork::BeginFrame() {
    if (SceneObject* closed = closedOverlay_.get()) app_.Destroy(closed);
    closedOverlay_ = nullptr;
    // Pausing holds back the grant but not the clock: if the countdown runs out during a pause,
    // the reward comes in the first frame step after it. The flag is set before the event, so each
    // show grants once and a handler already finds the advert closable.
    if (showing_ == Showing::RewardedVideo && !rewardGranted_ && !paused_ &&
        Now() - shownAt_ >= timing.rewardedSeconds) {
        rewardGranted_ = true;
        rewardedVideo.onAdRewarded.Raise(nullptr, {kPlacement, kRewardedInfo});
    }
    // Actions may schedule more; those wait for the next frame.
    std::vector<Pending> due;
    const double now = Now();
    // Due actions are moved out before they run, since an action may add to pending_. With now at
    // 10, entries at 9.5, 11 and 10 leave 11 waiting and run 9.5 and 10, in the order they were
    // queued.
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.at > now; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    for (auto& p : due) p.action();
    // Comes last, so changes made by the actions and objects lost to a scene change are both
    // settled in this step.
    KeepObjects();
}

// --- access ----------------------------------------------------------------------------------------

SimulatedAdNetwork& InstallAdsSdk(Application& app, std::string_view fillSetting) {
    if (auto* installed = app.FindSystem<SimulatedAdNetwork>()) return *installed;
    const std::string& chosen = app.options().ads;
    // A non-empty command line choice wins over the game's setting.
    auto fill = AdFill::Parse(chosen.empty() ? fillSetting : std::string_view(chosen));
    if (!fill) {
        app.log().Warning("Unknown advert fill \"" + (chosen.empty() ? std::string(fillSetting) : chosen) +
                          "\"; adverts always fill");
        // The default AdFill is Always, as the warning says.
        fill = AdFill{};
    }
    return app.AddSystem<SimulatedAdNetwork>(app, *fill);
}

// The first installation decides the fill: if this runs before InstallAdsSdk, the setting given
// there later is ignored.
SimulatedAdNetwork& AdsSdkFor(Application& app) { return InstallAdsSdk(app, "always"); }

}  // namespace tw
