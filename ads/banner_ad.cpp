/*
 * Loads a banner when the loading screen closes and shows or hides it as the game state changes.
 * Start ties the SDK, game state and loading screen events to the methods below. BannerState makes
 * the decision and reads the game state itself, so a caller's true is a request and not an order.
 */
#include "ads/banner_ad.h"

#include "catalogue/game_state_handler.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "shell/loading_animation.h"

namespace tw {

namespace {

bool InSceneCreation(Application& app) {
    // With no handler the answer is false, so the banner may show.
    const GameStateHandler* handler = GameStateHandler::instance(app);
    return handler && handler->state == GameStateHandler::GameState::SceneCreation;
}

}  // namespace

void BannerAd::RegisterOperations(OperationRegistry& registry) {
    registry.Add("LoadBanner", &BannerAd::LoadBanner);
    registry.Add("BannerState", &BannerAd::BannerState);
    registry.Add("DestroyBanner", &BannerAd::DestroyBanner);
}

void BannerAd::Start() {
    auto& events = AdsSdkFor(app()).banner;
    events.onAdLoaded.Subscribe(*this, [this](Component*, const AdInfoRecord& r) { BannerOnAdLoadedEvent(r); });
    events.onAdLoadFailed.Subscribe(*this,
                                    [this](Component*, const AdErrorRecord&) { log().Info("Banner failed to load!"); });
    events.onAdScreenPresented.Subscribe(*this,
                                         [this](Component*, const AdInfoRecord&) { log().Info("Banner is enabled"); });
    events.onAdScreenDismissed.Subscribe(
        *this, [this](Component*, const AdInfoRecord&) { log().Info("Banner is DISABLED!"); });
    // The handler and the loading animation are looked up once, here. If either is absent its
    // subscription is skipped, and one that appears later is not picked up.
    if (GameStateHandler* handler = GameStateHandler::instance(app()))
        handler->onGameStateChanged.Subscribe(
            *this, [this](Component*, const onGameStateChangedEvent&) { BannerState(!InSceneCreation(app())); });
    if (LoadingAnimation* loading = LoadingAnimation::Instance(app()))
        loading->onScreenClosed.Subscribe(*this, [this](Component*, const onScreenClosedEvent&) { LoadBanner(); });
}

void BannerAd::LoadBanner() {
    log().Info("Load Banner");
    AdsSdkFor(app()).LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
}

void BannerAd::BannerOnAdLoadedEvent(const AdInfoRecord&) {
    log().Info("Banner Loaded.");
    // A load may finish after the player has moved on to composing a scene, so this goes through
    // BannerState, which checks the state again.
    BannerState(true);
}

void BannerAd::BannerState(bool state) {
    AdsSdk& sdk = AdsSdkFor(app());
    const bool sceneCreation = InSceneCreation(app());
    // Outside scene creation, true shows and false logs and hides. During scene creation both
    // values fall through to HideBanner, without the log line.
    if (!sceneCreation && state) {
        log().Info("Show Banner");
        sdk.DisplayBanner();
        return;
    }
    if (!sceneCreation) log().Info("Hide Banner");
    sdk.HideBanner();
}

// The banner is the phone's own view and outlives the scene: leaving the studio takes it away,
// or it would cover the start screen's and the care mode's buttons.
void BannerAd::OnDestroy() {
    if (auto* sdk = app().FindSystem<SimulatedAdNetwork>()) sdk->HideBanner();
}

void BannerAd::DestroyBanner() { AdsSdkFor(app()).DestroyBanner(); }

}  // namespace tw
