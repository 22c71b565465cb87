#pragma once
// Interstitials: full-screen breaks that also unlock a remembered prop or background when
// the player dismisses them.
#include <string>

#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/runtime.h"

namespace tw {

class OutfitsHandler;

class InterstitialAd : public ComponentOf<InterstitialAd> {
public:
    static constexpr const char* kTypeName = "InterstitialAd";
    static constexpr int kReloadFixedSteps = 60;

    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Start() override;
    void Fields(FieldVisitor& f) override;

    void ShowAd();
    void LoadAd();
    Task LoadAdWaitFrames();
    void InterstitialOnAdClosedEvent(const AdInfoRecord& record);
    void InterstitialOnAdShowFailedEvent(const AdShowFailedRecord& record);

    Ref<OutfitsHandler> outfitsHandler;
    int currentOutfitIDToUnlock = 0;
    std::string currentOutfitType;  // a prop kind, or "Background"
    bool isDraggable = false;
};

}  // namespace tw
