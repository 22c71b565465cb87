#include "rewards/row_gacha.h"

#include <cmath>
#include <cstdio>

#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "platform/anim/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rewards/gacha_give_more_rows_ad.h"

namespace tw {

void RowGacha::RegisterOperations(OperationRegistry& registry) {
    registry.Add("Row", &RowGacha::Row);
    registry.Add("WatchADToGetMoreRows", &RowGacha::WatchADToGetMoreRows);
}

void RowGacha::VisitRefs(RefVisitor& visitor) {
    RemapRefs(visitor, playerCharacter, outfitsHandler, gachaGiveMoreRowsAD, animator, rowAmmount_Text, timeLeft_Text,
              rewardButton, sawEnoughAdsUI, dontHaveMoreRowsUI, rowGachaButton);
}

void RowGacha::Inspect(Json& state) const {
    state["playerCharacter"] = InspectRef(playerCharacter);
    state["outfitsHandler"] = InspectRef(outfitsHandler);
    state["gachaGiveMoreRowsAD"] = InspectRef(gachaGiveMoreRowsAD);
    state["animator"] = InspectRef(animator);
    state["rowAmmount_Text"] = InspectRef(rowAmmount_Text);
    state["timeLeft_Text"] = InspectRef(timeLeft_Text);
    state["rewardButton"] = InspectRef(rewardButton);
    state["sawEnoughAdsUI"] = InspectRef(sawEnoughAdsUI);
    state["dontHaveMoreRowsUI"] = InspectRef(dontHaveMoreRowsUI);
    state["rowGachaButton"] = InspectRef(rowGachaButton);
}

// Subscribed while enabled and let go when disabled, so a panel opened many times still
// answers each change once and each tap with one advert.
void RowGacha::OnEnable() {
    if (playerCharacter)
        rowsChanged_ = playerCharacter->onRowsChangedEvent.Subscribe(*this, [this](Component*, const onRowsChanged& e) {
            if (animator) animator->SetEnabled(true);
            if (rowAmmount_Text) rowAmmount_Text->text = std::to_string(e.currentAmmount);
        });
    if (rewardButton) rewardListener_ = rewardButton->onClick.AddListener([self = Ref<RowGacha>(this)] {
        if (self) self->WatchADToGetMoreRows();
    });
}

void RowGacha::OnDisable() {
    if (playerCharacter && rowsChanged_) playerCharacter->onRowsChangedEvent.Unsubscribe(rowsChanged_);
    rowsChanged_ = {};
    if (rewardButton && rewardListener_ != 0) rewardButton->onClick.RemoveListener(rewardListener_);
    rewardListener_ = 0;
}

std::string RowGacha::CountdownText(float seconds) {
    const long long whole = std::max(0LL, static_cast<long long>(std::floor(seconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600 % 24, whole / 60 % 60, whole % 60);
    return text;
}

void RowGacha::Update() {
    if (timeLeft_Text && playerCharacter) timeLeft_Text->text = CountdownText(playerCharacter->timeForNextRounds);
}

void RowGacha::Row() {
    if (!playerCharacter) return;
    if (playerCharacter->gachaRounds > 0) {
        playerCharacter->SetGachaRounds(-1);
        return;
    }
    if (dontHaveMoreRowsUI) dontHaveMoreRowsUI->SetActive(true);
    if (rowGachaButton) rowGachaButton->SetInteractable(true);
}

void RowGacha::WatchADToGetMoreRows() {
    if (!playerCharacter) return;
    if (playerCharacter->ammountOfRoundsToGetAD <= 0) {
        if (sawEnoughAdsUI) sawEnoughAdsUI->SetActive(true);
        return;
    }
    if (gachaGiveMoreRowsAD) gachaGiveMoreRowsAD->UserChoseToWatchAd();
}

}  // namespace tw
