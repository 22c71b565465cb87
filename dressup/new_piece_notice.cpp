/*
 * Shows the notice when outfitsHandler reports an unlock or a successful purchase, and counts it
 * down in Update until it is hidden again. Show can also be run directly as an operation.
 */
#include "dressup/new_piece_notice.h"

#include "catalogue/outfits_handler.h"
#include "platform/core/application.h"

namespace tw {

void NewPieceNotice::Start() {
    if (!outfitsHandler) return;
    outfitsHandler->onOutfitUnlockedAD.Subscribe(*this, [this](Component*, const onOutfitUnlockedADEvent&) { Show(); });
    outfitsHandler->onOutfitBought.Subscribe(*this, [this](Component*, const onOutfitBoughtEvent& e) {
        if (e.bought) Show();
    });
}

void NewPieceNotice::Show() {
    // A second piece restarts the full time instead of adding to it.
    timeLeft = kShowSeconds;
    if (notice) notice->SetActive(true);
}

void NewPieceNotice::Update() {
    // Zero or less means idle, so the notice is hidden once, in the frame that crosses zero.
    if (timeLeft <= 0) return;
    timeLeft -= static_cast<float>(app().clock().deltaTime);
    if (timeLeft <= 0 && notice) notice->SetActive(false);
}

void NewPieceNotice::Fields(FieldVisitor& f) {
    f("outfitsHandler", outfitsHandler);
    f("notice", notice);
    f("timeLeft", timeLeft);
}

}  // namespace tw
