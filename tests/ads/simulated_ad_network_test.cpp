// The ad SDK stand-in on its own: loads, shows, results and the objects it puts on screen.
#include <gtest/gtest.h>

#include "platform/ads_sdk/ad_overlay.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/core/runtime.h"
#include "platform/ui/button.h"
#include "support/temp_app.h"

namespace tw {
namespace {

// Counts of the network's events, one per kind. A test assigns {} to begin again at zero, which
// Start does not do itself.
struct Heard {
    int available = 0, unavailable = 0, rewarded = 0, rewardedShowFailed = 0, rewardedOpened = 0, rewardedClosed = 0;
    int ready = 0, loadFailed = 0, interstitialShowFailed = 0, interstitialOpened = 0, interstitialClosed = 0;
    int bannerLoaded = 0, bannerFailed = 0;
};

// Start builds the app and must come first in a test, since app and network are null until then.
// Events are counted in heard, and time moves only when a test steps the app.
class NetworkTest : public ::testing::Test {
protected:
    // A second call replaces the app and subscribes to the new network, so a pointer into the old
    // one must not be kept. With init false the formats stay uninitialised, but the listeners are
    // still attached.
    void Start(const char* fill, bool init = true) {
        app = std::make_unique<Application>(testing::TestOptions(folder.path()));
        app->log().SetConsoleEnabled(false);
        network = &InstallAdsSdk(*app, fill);
        if (init)
            for (AdFormat format : {AdFormat::RewardedVideo, AdFormat::Interstitial, AdFormat::Banner})
                network->Init("123456789", format);
        auto& r = network->rewardedVideo;
        r.onAdAvailable.Subscribe([this](Component*, const AdInfoRecord&) { ++heard.available; });
        r.onAdUnavailable.Subscribe([this](Component*, const AdNoInfoRecord&) { ++heard.unavailable; });
        r.onAdRewarded.Subscribe([this](Component*, const AdRewardedRecord&) { ++heard.rewarded; });
        r.onAdShowFailed.Subscribe([this](Component*, const AdShowFailedRecord&) { ++heard.rewardedShowFailed; });
        r.onAdOpened.Subscribe([this](Component*, const AdInfoRecord&) { ++heard.rewardedOpened; });
        r.onAdClosed.Subscribe([this](Component*, const AdInfoRecord&) { ++heard.rewardedClosed; });
        auto& i = network->interstitial;
        i.onAdReady.Subscribe([this](Component*, const AdInfoRecord&) { ++heard.ready; });
        i.onAdLoadFailed.Subscribe([this](Component*, const AdErrorRecord&) { ++heard.loadFailed; });
        i.onAdShowFailed.Subscribe([this](Component*, const AdShowFailedRecord&) { ++heard.interstitialShowFailed; });
        i.onAdOpened.Subscribe([this](Component*, const AdInfoRecord&) { ++heard.interstitialOpened; });
        i.onAdClosed.Subscribe([this](Component*, const AdInfoRecord&) { ++heard.interstitialClosed; });
        network->banner.onAdLoaded.Subscribe([this](Component*, const AdInfoRecord&) { ++heard.bannerLoaded; });
        network->banner.onAdLoadFailed.Subscribe([this](Component*, const AdErrorRecord&) { ++heard.bannerFailed; });
    }
    // Thirty frames make a second; adding 0.5 rounds to the nearest frame instead of cutting, so
    // 1.1 seconds give 33 frames.
    void Seconds(double s) { app->StepFrames(static_cast<int>(s * 30 + 0.5)); }

    // Declared before app, so the app is destroyed first and its folder is still there while it
    // shuts down.
    testing::TempFolder folder;
    std::unique_ptr<Application> app;
    SimulatedAdNetwork* network = nullptr;
    Heard heard;
};

// A capital in "Always", trailing text as in "0.5x" and numbers that cannot be a probability give
// no value instead of falling back to a default.
TEST(AdFill, ParsesTheSettingsAndTheCommandLine) {
    EXPECT_EQ(AdFill::Parse("always")->mode, AdFill::Mode::Always);
    EXPECT_EQ(AdFill::Parse("never")->mode, AdFill::Mode::Never);
    EXPECT_EQ(AdFill::Parse("instant")->mode, AdFill::Mode::Instant);
    EXPECT_DOUBLE_EQ(AdFill::Parse("0.25")->probability, 0.25);
    for (const char* bad : {"", "Always", "1.5", "-0.1", "0.5x", "nan"}) EXPECT_FALSE(AdFill::Parse(bad)) << bad;
}

TEST_F(NetworkTest, RewardedVideoIsGrantedWhenItsCountdownEndsAndClosedByThePlayer) {
    Start("always");
    network->LoadRewardedVideo();
    EXPECT_FALSE(network->IsRewardedVideoAvailable());
    Seconds(1.1);
    EXPECT_TRUE(network->IsRewardedVideoAvailable());
    EXPECT_EQ(heard.available, 1);

    network->ShowRewardedVideo();
    app->Step();
    EXPECT_EQ(heard.rewardedOpened, 1);
    SceneObject* overlay = app->Find(SimulatedAdNetwork::kOverlayName);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->Find("Close")->activeSelf());
    EXPECT_FALSE(network->CloseAdvert());  // not before the reward
    // With the step above, 151 frames have passed since the show: the reward has come, and the
    // Close button is now active.
    Seconds(5);
    EXPECT_EQ(heard.rewarded, 1);
    EXPECT_EQ(heard.rewardedShowFailed, 0);
    EXPECT_TRUE(overlay->Find("Close")->activeSelf());
    overlay->Find("Close")->GetComponent<Button>()->Press();
    EXPECT_EQ(heard.rewardedClosed, 1);
    // The pointer may still be used here because a destroy takes effect at the frame's end; after
    // the next step it must not be.
    EXPECT_FALSE(overlay->activeSelf());
    app->Step();
    EXPECT_EQ(app->Find(SimulatedAdNetwork::kOverlayName), nullptr);
    EXPECT_FALSE(network->IsRewardedVideoAvailable());  // each video shows once
}

// The failure is an event of the next frame and not of the call, so a caller can finish its own
// work before it hears of it.
TEST_F(NetworkTest, ShowingWithoutAVideoFailsInTheNextFrame) {
    Start("always");
    network->ShowRewardedVideo();
    EXPECT_EQ(heard.rewardedShowFailed, 0);
    app->Step();
    EXPECT_EQ(heard.rewardedShowFailed, 1);
    EXPECT_EQ(heard.rewarded, 0);
    EXPECT_EQ(app->Find(SimulatedAdNetwork::kOverlayName), nullptr);
}

TEST_F(NetworkTest, NeverFillsWithFillNeverOrWithoutInitialisation) {
    for (const bool init : {true, false}) {
        heard = {};
        // Without initialisation the fill is "always", so the failures of that round come from the
        // missing Init alone.
        Start(init ? "never" : "always", init);
        network->LoadRewardedVideo();
        network->LoadInterstitial();
        network->LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
        Seconds(1.1);
        EXPECT_EQ(heard.unavailable, 1);
        EXPECT_EQ(heard.loadFailed, 1);
        EXPECT_EQ(heard.bannerFailed, 1);
        network->ShowRewardedVideo();
        network->ShowInterstitial();
        app->Step();
        EXPECT_EQ(heard.rewardedShowFailed, 1);
        EXPECT_EQ(heard.interstitialShowFailed, 1);
    }
}

TEST_F(NetworkTest, InstantFillEndsShowsInTheNextFrameWithoutAnOverlay) {
    Start("instant");
    network->LoadRewardedVideo();
    network->LoadInterstitial();
    app->Step();
    ASSERT_TRUE(network->IsRewardedVideoAvailable());
    network->ShowRewardedVideo();
    network->ShowInterstitial();
    EXPECT_EQ(app->Find(SimulatedAdNetwork::kOverlayName), nullptr);
    // The reward and the close arrive in the same step, with nobody pressing Close.
    app->Step();
    EXPECT_EQ(heard.rewarded, 1);
    EXPECT_EQ(heard.rewardedClosed, 1);
    EXPECT_EQ(heard.interstitialClosed, 1);
}

TEST_F(NetworkTest, InterstitialClosesOnlyAfterItsWait) {
    Start("always");
    network->LoadInterstitial();
    Seconds(1.1);
    EXPECT_EQ(heard.ready, 1);
    network->ShowInterstitial();
    app->Step();
    EXPECT_EQ(heard.interstitialOpened, 1);
    Seconds(2);
    auto* overlay = app->Find(SimulatedAdNetwork::kOverlayName)->GetComponent<AdOverlay>();
    std::string error;
    // The operation itself succeeds, but two seconds in the close has no effect; 1.1 seconds later
    // closing works.
    ASSERT_TRUE(app->operations().Invoke(*overlay, "AdOverlay.Close", {}, &error)) << error;
    EXPECT_EQ(heard.interstitialClosed, 0);
    Seconds(1.1);
    overlay->Close();
    EXPECT_EQ(heard.interstitialClosed, 1);
    network->ShowInterstitial();  // used up: a new one must be loaded
    app->Step();
    EXPECT_EQ(heard.interstitialShowFailed, 1);
}

TEST_F(NetworkTest, BannerStripFollowsDisplayAndHide) {
    Start("always");
    network->DisplayBanner();  // nothing loaded yet
    EXPECT_FALSE(network->bannerShown());
    network->LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
    Seconds(1.1);
    EXPECT_EQ(heard.bannerLoaded, 1);
    network->DisplayBanner();
    EXPECT_NE(app->Find(SimulatedAdNetwork::kBannerName), nullptr);
    network->HideBanner();
    EXPECT_EQ(app->Find(SimulatedAdNetwork::kBannerName), nullptr);
    // Loaded again only to be destroyed while pending. The count staying at 1 shows that the
    // dropped load sends no event.
    network->LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
    network->DestroyBanner();  // the pending load is dropped with it
    Seconds(1.1);
    EXPECT_EQ(heard.bannerLoaded, 1);
    EXPECT_FALSE(network->bannerLoaded());
}

// Loading a scene takes the overlay away with the old scene's objects. The network puts one up
// again in the next frame, and the countdown still ends in one reward.
TEST_F(NetworkTest, OverlayComesBackAfterASceneChange) {
    Start("always");
    app->scenes().Register("Empty", [](Application&) {});
    network->LoadRewardedVideo();
    Seconds(1.1);
    network->ShowRewardedVideo();
    app->Step();
    app->LoadScene("Empty");
    EXPECT_EQ(app->Find(SimulatedAdNetwork::kOverlayName), nullptr);
    app->Step();
    EXPECT_NE(app->Find(SimulatedAdNetwork::kOverlayName), nullptr);
    Seconds(5);
    EXPECT_EQ(heard.rewarded, 1);
}

// Two fresh apps run the same 20 loads and must fill the same number of times; the counts are
// compared, not the order of the outcomes.
TEST_F(NetworkTest, ProbabilityFillIsDeterministicUnderTheDriver) {
    std::vector<int> results;
    for (int run = 0; run < 2; ++run) {
        heard = {};
        Start("0.5");
        for (int i = 0; i < 20; ++i) {
            const int readyBefore = heard.ready;
            network->LoadInterstitial();
            Seconds(1.1);
            // An unfilled load leaves nothing to show or close, so the round ends here.
            if (heard.ready == readyBefore) continue;
            network->ShowInterstitial();  // use it up so that the next load asks again
            // Longer than the wait before an interstitial may be closed, so that CloseAdvert takes
            // effect and the next round starts with no advert open.
            Seconds(3.1);
            network->CloseAdvert();
        }
        results.push_back(heard.ready);
        // Both outcomes must occur, or equal runs would prove little: 20 fills or none at all
        // would match as well.
        EXPECT_GT(heard.ready, 0);
        EXPECT_GT(heard.loadFailed, 0);
    }
    EXPECT_EQ(results[0], results[1]);
}

}  // namespace
}  // namespace tw
