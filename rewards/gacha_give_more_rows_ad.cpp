/*
 * Trades a watched advert for one extra wheel spin, within a count of rounds kept by the player
 * character. UserChoseToWatchAd checks that a round is left and the wheel is still, then shows the
 * advert; its callback passes an earned reward to HandleUserEarnedReward.
 */
#include "rewards/gacha_give_more_rows_ad.h"

#include "catalogue/player_character.h"
#include "rewards/spin_the_wheel.h"

namespace tw {

void GachaGiveMoreRowsAD::RegisterOperations(OperationRegistry& registry) {
    registry.Add("UserChoseToWatchAd", &GachaGiveMoreRowsAD::UserChoseToWatchAd);
    registry.Add("HandleUserEarnedReward", &GachaGiveMoreRowsAD::HandleUserEarnedReward);
}

void GachaGiveMoreRowsAD::Fields(FieldVisitor& f) {
    f.Computed("instance", [&] { return InspectRef(app().State<GachaGiveMoreRowsADShared>().instance); });
    TW_FIELDS(f, playerCharacter, spinTheWheel);
    f.Hidden(advert_);
}

void GachaGiveMoreRowsAD::Awake() {
    auto& shared = app().State<GachaGiveMoreRowsADShared>();
    // The first component to wake keeps the shared slot; later ones leave it alone.
    if (!shared.instance) shared.instance = this;
}

void GachaGiveMoreRowsAD::UserChoseToWatchAd() {
    if (!playerCharacter) return;
    // With no rounds left, listeners are told false and no advert is shown.
    if (playerCharacter->ammountOfRoundsToGetAD <= 0) {
        playerCharacter->CallDailyADRowsChanged(false);
        return;
    }
    // An advert watched now would pay for a spin the turning wheel cannot take.
    if (spinTheWheel && spinTheWheel->WheelTurning()) {
        log().Info("The wheel is turning; no advert for an extra spin now");
        return;
    }
    // The extra spin turns once the advert has closed, in front of the player.
    advert_.Show(
        *this,
        [this](bool reward) {
            // An advert that ends without a reward costs no round.
            if (reward) HandleUserEarnedReward();
        },
        true);
}

void GachaGiveMoreRowsAD::HandleUserEarnedReward() {
    if (!playerCharacter) return;
    // Lowered before the save and the announcement, so both come after the new count is in place.
    playerCharacter->ammountOfRoundsToGetAD -= 1;
    playerCharacter->SaveADRowsAmmount();
    playerCharacter->CallDailyADRowsChanged(true);
    if (spinTheWheel) spinTheWheel->SpinWheel(true);
}

}  // namespace tw
