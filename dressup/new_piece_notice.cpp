#include "dressup/new_piece_notice.h"

#include "catalogue/outfits_handler.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/core/application.h"

namespace tw {

void NewPieceNotice::Start() {
    if (!outfitsHandler) return;
    outfitsHandler->onOutfitUnlockedAD.Subscribe(*this, [this](Component*, const onOutfitUnlockedADEvent&) { Show(); });
    outfitsHandler->onOutfitBought.Subscribe(*this, [this](Component*, const onOutfitBoughtEvent& e) {
        if (e.bought) Show();
    });
}

// A rewarded video pays while it still covers the screen: the notice waits until it is closed,
// so the player sees it.
void NewPieceNotice::Show() {
    waitingForAdvert = true;
    ShowOnceUncovered();
}

void NewPieceNotice::ShowOnceUncovered() {
    if (!waitingForAdvert || AdsSdkFor(app()).showing() != SimulatedAdNetwork::Showing::None) return;
    waitingForAdvert = false;
    timeLeft = kShowSeconds;
    if (notice) notice->SetActive(true);
}

void NewPieceNotice::Update() {
    ShowOnceUncovered();
    if (timeLeft <= 0) return;
    timeLeft -= static_cast<float>(app().clock().deltaTime);
    if (timeLeft <= 0 && notice) notice->SetActive(false);
}

void NewPieceNotice::Fields(FieldVisitor& f) {
    TW_FIELDS(f, outfitsHandler, notice, timeLeft, waitingForAdvert);
}

}  // namespace tw
