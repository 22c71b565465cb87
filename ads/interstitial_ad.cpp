/*
 * Requests interstitials ahead of time and, when one closes, unlocks the item remembered in the
 * fields. Start schedules the first load; a close or a failed show schedules the next. The fields
 * must name the item before the advert closes, since the close handler takes nothing from the
 * event's record.
 */
#include "ads/interstitial_ad.h"

#include "catalogue/outfits_handler.h"
#include "gamefiles/scene_paths.h"
#include "platform/ads_sdk/simulated_ad_network.h"

namespace tw {

void InterstitialAd::RegisterOperations(OperationRegistry& registry) {
    registry.Add("ShowAd", &InterstitialAd::ShowAd);
    registry.Add("LoadAd", &InterstitialAd::LoadAd);
}

void InterstitialAd::Awake() {
    if (SceneObject* handler = app().Find(ScenePaths::kTamagoHandler))
        outfitsHandler = handler->GetComponent<OutfitsHandler>();
}

void InterstitialAd::Start() {
    auto& events = AdsSdkFor(app()).interstitial;
    events.onAdClosed.Subscribe(*this, [this](Component*, const AdInfoRecord& r) { InterstitialOnAdClosedEvent(r); });
    events.onAdShowFailed.Subscribe(
        *this, [this](Component*, const AdShowFailedRecord& r) { InterstitialOnAdShowFailedEvent(r); });
    StartTask(LoadAdWaitFrames());
}

void InterstitialAd::Fields(FieldVisitor& f) {
    f("outfitsHandler", outfitsHandler);
    f("currentOutfitIDToUnlock", currentOutfitIDToUnlock);
    f("currentOutfitType", currentOutfitType);
    f("isDraggable", isDraggable);
}

void InterstitialAd::ShowAd() { AdsSdkFor(app()).ShowInterstitial(); }

void InterstitialAd::LoadAd() { AdsSdkFor(app()).LoadInterstitial(); }

Task InterstitialAd::LoadAdWaitFrames() {
    // With kReloadFixedSteps at 60, the load is requested 60 fixed steps after the task starts and
    // not inside the event handler.
    co_await WaitFixedSteps(kReloadFixedSteps);
    LoadAd();
}

void InterstitialAd::InterstitialOnAdClosedEvent(const AdInfoRecord&) {
    // Clearing the flag makes this unlock happen once: a later close skips it until the flag is
    // set again.
    if (isDraggable) {
        if (outfitsHandler) outfitsHandler->UnlockByADRewardDrag(currentOutfitIDToUnlock, currentOutfitType);
        isDraggable = false;
    }
    // Tested apart from isDraggable, and after it, because the drag unlock still needs the type
    // that this branch clears. Clearing it keeps the next close from unlocking the same background
    // again.
    if (currentOutfitType == "Background") {
        log().Info("Sending background to unlock");
        if (outfitsHandler) outfitsHandler->UnlockByADRewardBackground(currentOutfitIDToUnlock);
        currentOutfitType.clear();
    }
    StartTask(LoadAdWaitFrames());
}

void InterstitialAd::InterstitialOnAdShowFailedEvent(const AdShowFailedRecord&) { StartTask(LoadAdWaitFrames()); }

}  // namespace tw
