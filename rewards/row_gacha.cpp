/*
 * Keeps the rows panel in step with the player's spins and answers its plus button. A new count
 * arrives as an event, which starts the ball and rewrites the number, while `Update` reads the
 * countdown and the advert allowance afresh. Spending a spin and asking for an advert are passed
 * on to the wallet and the advert component.
 */
#include "rewards/row_gacha.h"

#include <cmath>
#include <cstdio>

#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "platform/anim/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rewards/gacha_give_more_rows_ad.h"
#include "rewards/spin_the_wheel.h"

namespace tw {

void RowGacha::RegisterOperations(OperationRegistry& registry) {
    registry.Add("Row", &RowGacha::Row);
    registry.Add("WatchADToGetMoreRows", &RowGacha::WatchADToGetMoreRows);
}

void RowGacha::Fields(FieldVisitor& f) {
    TW_FIELDS(f, playerCharacter, outfitsHandler, gachaGiveMoreRowsAD, animator, rowAmmount_Text, timeLeft_Text,
              rewardButton, sawEnoughAdsUI, dontHaveMoreRowsUI, rowGachaButton);
    f.Hidden(rowsChanged_, rewardListener_);
}

// Subscribed while enabled and let go when disabled, so a panel opened many times still
// answers each change once and each tap with one advert.
void RowGacha::OnEnable() {
    if (playerCharacter)
        rowsChanged_ = playerCharacter->onRowsChangedEvent.Subscribe(*this, [this](Component*, const onRowsChanged& e) {
            if (animator) animator->SetEnabled(true);
            if (rowAmmount_Text) rowAmmount_Text->text = std::to_string(e.currentAmmount);
        });
    if (rewardButton) rewardListener_ = rewardButton->onClick.AddListener(*this, [this] { WatchADToGetMoreRows(); });
}

void RowGacha::OnDisable() {
    if (playerCharacter && rowsChanged_) playerCharacter->onRowsChangedEvent.Unsubscribe(rowsChanged_);
    // Cleared so that a second disable finds nothing to remove.
    rowsChanged_ = {};
    if (rewardButton && rewardListener_ != 0) rewardButton->onClick.RemoveListener(rewardListener_);
    rewardListener_ = 0;
}

// 3725.9 seconds give "01:02:05". Negative times show as zero, and hours wrap at 24, so 90000
// seconds read "01:00:00".
std::string RowGacha::CountdownText(float seconds) {
    const long long whole = std::max(0LL, static_cast<long long>(std::floor(seconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600 % 24, whole / 60 % 60, whole % 60);
    return text;
}

void RowGacha::Update() {
    if (!playerCharacter) return;
    // The countdown (its caption rides on it) only while no free spin is waiting.
    if (Text* countdown = timeLeft_Text.get()) {
        const bool waiting = playerCharacter->gachaRounds > 0;
        // Active should be the opposite of `waiting`; equal values mean a switch is due, and
        // otherwise `SetActive` is left alone.
        if (countdown->object().activeSelf() == waiting) countdown->object().SetActive(!waiting);
        countdown->text = CountdownText(playerCharacter->timeForNextRounds);
    }
    // The advert button looks spent when it cannot give a spin; a tap still says why.
    if (Button* button = rewardButton.get()) {
        const SpinTheWheel* wheel = gachaGiveMoreRowsAD ? gachaGiveMoreRowsAD->spinTheWheel.get() : nullptr;
        // With no wheel to ask, the allowance alone decides.
        const bool offered = playerCharacter->ammountOfRoundsToGetAD > 0 && !(wheel && wheel->WheelTurning());
        // Only the colour changes: the button stays usable, so a tap still reaches
        // `WatchADToGetMoreRows`.
        button->colors.normalColor = offered ? Color::White() : button->colors.disabledColor;
    }
}

void RowGacha::Row() {
    if (!playerCharacter) return;
    if (playerCharacter->gachaRounds > 0) {
        // The argument is a change, not a total: this takes one spin away.
        playerCharacter->SetGachaRounds(-1);
        return;
    }
    if (dontHaveMoreRowsUI) dontHaveMoreRowsUI->SetActive(true);
    // Nothing was spent, so the button is given back along with the notice.
    if (rowGachaButton) rowGachaButton->SetInteractable(true);
}

void RowGacha::WatchADToGetMoreRows() {
    if (!playerCharacter) return;
    // Tested before the advert, so a player with no allowance left is not shown one for nothing.
    if (playerCharacter->ammountOfRoundsToGetAD <= 0) {
        if (sawEnoughAdsUI) sawEnoughAdsUI->SetActive(true);
        return;
    }
    if (gachaGiveMoreRowsAD) gachaGiveMoreRowsAD->UserChoseToWatchAd();
}

}  // namespace tw
