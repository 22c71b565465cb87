// The game's advert services in the Studio scene: rewarded unlocks, interstitial unlocks of
// props and backgrounds, and the banner following the game state.
#include <gtest/gtest.h>

#include "ads/ad_initializer.h"
#include "ads/banner_ad.h"
#include "ads/interstitial_ad.h"
#include "ads/rewarded_ad.h"
#include "ads/unlock_outfit_ad.h"
#include "catalogue/game_state_handler.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "shell/loading_animation.h"
#include "support/studio_fixture.h"

namespace tw {
namespace {

using test::Studio;

// Each test gets a fresh Studio and a count from zero. The accessors look their components up on
// every call and dereference the result unchecked, so the Studio scene has to hold an object named
// "Ads" with all three advert formats on it.
class AdvertServices : public ::testing::Test {
protected:
    void SetUp() override {
        studio.app().Step();  // first active: the services subscribe to the SDK
    }
    SimulatedAdNetwork& network() { return *studio.app().FindSystem<SimulatedAdNetwork>(); }
    SceneObject& ads() { return *studio.app().Find("Ads"); }
    RewardedAd& rewarded() { return *ads().GetComponent<RewardedAd>(); }
    InterstitialAd& interstitial() { return *ads().GetComponent<InterstitialAd>(); }
    BannerAd& banner() { return *ads().GetComponent<BannerAd>(); }
    // This one sits on the object behind studio.handler(), not on "Ads" with the formats.
    UnlockOutfitAD& unlock() { return *studio.handler().GetComponent<UnlockOutfitAD>(); }
    int UnlockEvents() const { return unlockEvents; }
    void CountUnlocks() {
        // Call this once per test and before the unlock it should count: a second call adds a
        // second listener, and each event would then count twice.
        studio.catalogue().onOutfitUnlockedAD.Subscribe(
            [this](Component*, const onOutfitUnlockedADEvent&) { ++unlockEvents; });
    }
    // Plays the player's part: the item is set first, because a later reward unlocks whatever
    // these two fields name.
    void WatchFor(int id, const char* category) {
        unlock().currentOutfitIDToUnlock = id;
        unlock().currentOutfitType = category;
        unlock().UserChoseToWatchAd();
    }
    void CloseWhenPossible() {
        // CloseAdvert returns false while there is nothing it can close, so it is tried before
        // each frame, up to 300 times. Running out of tries is not reported here; the expectations
        // after the call have to catch it.
        for (int frame = 0; frame < 300 && !network().CloseAdvert(); ++frame) studio.app().Step();
    }

    Studio studio;
    int unlockEvents = 0;
};

TEST_F(AdvertServices, TheInitializerIsSharedAndInitialisesEveryFormat) {
    ADInitializer* holder = ADInitializer::Instance(studio.app());
    ASSERT_NE(holder, nullptr);
    // Compares addresses: the holder must refer to the very components on "Ads", not to equal ones
    // elsewhere.
    EXPECT_EQ(holder->rewardedAd.get(), &rewarded());
    EXPECT_EQ(holder->interstitialAd.get(), &interstitial());
    EXPECT_EQ(holder->bannerAd.get(), &banner());
    EXPECT_EQ(holder->adsKey.size(), 9u);
    EXPECT_EQ(network().appKey(), holder->adsKey);
    for (AdFormat format : {AdFormat::RewardedVideo, AdFormat::Interstitial, AdFormat::Banner})
        EXPECT_TRUE(network().initialised(format));
    // A second initializer on another object must not take over as the shared instance.
    studio.app().CreateObject("MoreAds").AddComponent<ADInitializer>();
    EXPECT_EQ(ADInitializer::Instance(studio.app()), holder);
    // Calls the handler directly, while the next test sends the pause through the application and
    // so covers the delivery too.
    holder->OnApplicationPause(true);
    EXPECT_TRUE(network().paused());
    Json state;
    holder->Inspect(state);
    EXPECT_EQ(state.dump().find(holder->adsKey), std::string::npos) << "the key stays out of dumps";
}

TEST_F(AdvertServices, GoingToTheBackgroundPausesTheAdvertsAndComingBackResumesThem) {
    studio.app().NotifyPause(true);
    EXPECT_TRUE(network().paused());
    studio.app().NotifyPause(false);
    EXPECT_FALSE(network().paused());
}

TEST_F(AdvertServices, ARewardedAdvertUnlocksTheCurrentItemOnce) {
    CountUnlocks();
    studio.StepSeconds(1.1);  // the video requested at creation is ready
    WatchFor(118, "Coat");
    // The reward must fall between 4 s and 5.2 s after the start. Showing the video is not enough
    // to unlock the coat; it has to play through.
    studio.StepSeconds(4);
    EXPECT_FALSE(studio.catalogue().CheckIfOutfitIsUnlocked("Coat", 118));
    studio.StepSeconds(1.2);
    EXPECT_TRUE(studio.catalogue().CheckIfOutfitIsUnlocked("Coat", 118));
    EXPECT_EQ(UnlockEvents(), 1);
    EXPECT_FALSE(rewarded().onRewarded.HasListeners()) << "the listener removed itself";
    CloseWhenPossible();
    // Read after the close, so a close that counted the same video again would show up as 2.
    EXPECT_EQ(studio.tasks().ammountOfOutfitAdsUnlocked, 1);
}

TEST_F(AdvertServices, AFailedAdvertUnlocksNothingAndASecondAttemptSucceeds) {
    CountUnlocks();
    // Must come before the wait: the video requested at creation is still loading, and it has to
    // end up with nothing to show.
    network().SetFill(AdFill{AdFill::Mode::Never, 0});
    studio.StepSeconds(1.1);
    WatchFor(17, "BackHair");
    studio.app().Step();  // the show fails; the service asks for the next video
    EXPECT_FALSE(studio.catalogue().CheckIfOutfitIsUnlocked("BackHair", 17));
    // A failed show has to remove the listener as well. Left in place, it would hear the second
    // attempt's reward beside the new listener, and the single event expected at the end could
    // become two.
    EXPECT_FALSE(rewarded().onRewarded.HasListeners());
    // A default AdFill lets the network deliver again; the wait after it gives the video requested
    // on the failure time to load.
    network().SetFill(AdFill{});
    studio.StepSeconds(1.1);
    WatchFor(17, "BackHair");
    studio.StepSeconds(5.2);
    EXPECT_TRUE(studio.catalogue().CheckIfOutfitIsUnlocked("BackHair", 17));
    EXPECT_EQ(UnlockEvents(), 1);
}

TEST_F(AdvertServices, EveryListenerOfOnRewardedHearsTheOneResult) {
    studio.StepSeconds(1.1);
    // Every call is recorded, so comparing with a list of one true checks the value and also that
    // each listener was called exactly once.
    std::vector<bool> first, second;
    rewarded().onRewarded.Subscribe([&](Component*, const onAdRewarded& e) { first.push_back(e.reward); });
    rewarded().onRewarded.Subscribe([&](Component*, const onAdRewarded& e) { second.push_back(e.reward); });
    rewarded().ShowAd();
    studio.StepSeconds(5.2);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_FALSE(rewarded().available);
    CloseWhenPossible();
    studio.StepSeconds(1.1);  // the next video was requested after the result
    rewarded().LoadAd();
    EXPECT_TRUE(rewarded().available);
}

TEST_F(AdvertServices, InterstitialsUnlockTheRememberedPropThenBackgroundAndNothingMore) {
    CountUnlocks();
    studio.StepSeconds(2.3);  // 60 fixed steps, then the load
    interstitial().currentOutfitIDToUnlock = 2;
    interstitial().currentOutfitType = "Furniture";
    // The flag selects the kind of unlock: with it set the item is unlocked as a prop, and without
    // it as a background further down.
    interstitial().isDraggable = true;
    interstitial().ShowAd();
    studio.StepSeconds(1);
    // Unlike the rewarded video, an interstitial unlocks on its close, so after a second on screen
    // the prop is still locked.
    EXPECT_FALSE(studio.catalogue().CheckIfDragIsUnlocked("Furniture", 2));
    CloseWhenPossible();
    EXPECT_TRUE(studio.catalogue().CheckIfDragIsUnlocked("Furniture", 2));
    // The background step below relies on this reset, as it never sets the flag itself. A flag
    // left true would send item 57 down the prop path.
    EXPECT_FALSE(interstitial().isDraggable);

    studio.StepSeconds(2.3);  // reloaded 60 fixed steps after the close
    interstitial().currentOutfitIDToUnlock = 57;
    interstitial().currentOutfitType = "Background";
    interstitial().ShowAd();
    CloseWhenPossible();
    EXPECT_TRUE(studio.catalogue().CheckIfBackgroundIsUnlocked(57));
    EXPECT_TRUE(studio.log().Contains("Sending background to unlock"));
    EXPECT_EQ(interstitial().currentOutfitType, "");

    studio.StepSeconds(2.3);
    interstitial().ShowAd();  // a break, as after clearing a scene
    CloseWhenPossible();
    // Three adverts were shown but only two events came: prop 2 and background 57. The third found
    // no remembered item.
    EXPECT_EQ(UnlockEvents(), 2);
}

TEST_F(AdvertServices, AnInterstitialThatFailsToShowKeepsTheItemForLater) {
    CountUnlocks();
    network().SetFill(AdFill{AdFill::Mode::Never, 0});
    studio.StepSeconds(2.3);
    interstitial().currentOutfitIDToUnlock = 64;
    interstitial().currentOutfitType = "DraggableShape";
    interstitial().isDraggable = true;
    interstitial().ShowAd();
    studio.app().Step();
    EXPECT_FALSE(studio.catalogue().CheckIfDragIsUnlocked("DraggableShape", 64));
    // Only a completed advert may clear the remembered item; a failed show leaves it for the next
    // one.
    EXPECT_TRUE(interstitial().isDraggable);
    network().SetFill(AdFill{});
    studio.StepSeconds(2.3);  // the retry after the failure
    // No field is set again before this call, so shape 64 can only come from what the failed show
    // left behind.
    interstitial().ShowAd();  // a break interstitial unlocks the remembered prop
    CloseWhenPossible();
    EXPECT_TRUE(studio.catalogue().CheckIfDragIsUnlocked("DraggableShape", 64));
    EXPECT_EQ(UnlockEvents(), 1);
}

TEST_F(AdvertServices, TheBannerFollowsTheGameState) {
    GameStateHandler& state = *GameStateHandler::instance(studio.app());
    banner().LoadBanner();
    EXPECT_TRUE(studio.log().Contains("Load Banner"));
    studio.StepSeconds(1.1);
    EXPECT_TRUE(studio.log().Contains("Banner Loaded."));
    EXPECT_TRUE(studio.log().Contains("Show Banner"));
    EXPECT_TRUE(network().bannerShown());

    // Emptied so that the check for "Hide Banner" sees only what the state change writes.
    studio.log().Clear();
    state.SetState(GameStateHandler::GameState::SceneCreation);
    EXPECT_FALSE(network().bannerShown());
    // The state change hides the banner without the message that BannerState(false) logs further
    // down, so the log tells the two ways apart.
    EXPECT_FALSE(studio.log().Contains("Hide Banner"));
    banner().BannerState(true);  // stays hidden while composing a scene
    EXPECT_FALSE(network().bannerShown());
    // Leaving scene creation is enough to bring the banner back; no further BannerState call is
    // made.
    state.SetState(GameStateHandler::GameState::Dressing);
    EXPECT_TRUE(network().bannerShown());
    state.SetState(GameStateHandler::GameState::SaveCharacter);
    EXPECT_TRUE(network().bannerShown());
    banner().BannerState(false);
    EXPECT_TRUE(studio.log().Contains("Hide Banner"));
    EXPECT_FALSE(network().bannerShown());
    // Hiding keeps the banner loaded, while destroying it unloads it.
    banner().DestroyBanner();
    EXPECT_FALSE(network().bannerLoaded());
}

// Uses TEST, not the fixture, because it needs a Studio built with other arguments and the real
// loading screen.
TEST(BannerAd, LoadsOnceTheLoadingScreenHasClosed) {
    Studio studio("", false);
    studio.app().LoadScene("Studio");  // the real screen, with its own loading screen
    LoadingAnimation* loading = LoadingAnimation::Instance(studio.app());
    ASSERT_NE(loading, nullptr);
    bool closed = false;
    loading->onScreenClosed.Subscribe([&](Component*, const onScreenClosedEvent&) { closed = true; });
    // Checked between frames, so the order of the close listeners does not matter.
    for (int frame = 0; frame < 30 * 20 && !closed; ++frame) {
        // Runs before each step, and the loop ends as soon as closed is set. A load in the same
        // frame as the close is therefore accepted, and one in an earlier frame fails. The limit
        // is 30 * 20 = 600 frames.
        ASSERT_FALSE(studio.log().Contains("Load Banner")) << "loaded before the screen closed, frame " << frame;
        studio.app().Step();
    }
    ASSERT_TRUE(closed);
    // No frame is stepped in between, so the load must have started by the end of the frame that
    // closed the screen.
    EXPECT_TRUE(studio.log().Contains("Load Banner"));
    studio.StepSeconds(1.1);
    EXPECT_TRUE(studio.app().FindSystem<SimulatedAdNetwork>()->bannerShown());
}

TEST_F(AdvertServices, ABannerThatFailsToLoadSaysSo) {
    // Set before LoadBanner so that this very request goes unfilled.
    network().SetFill(AdFill{AdFill::Mode::Never, 0});
    banner().LoadBanner();
    studio.StepSeconds(1.1);
    EXPECT_TRUE(studio.log().Contains("Banner failed to load!"));
    EXPECT_FALSE(network().bannerShown());
}

}  // namespace
}  // namespace tw
