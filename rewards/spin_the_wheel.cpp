/*
 * Runs a wheel spin from the button press to the payout. SpinWheel hangs two callbacks on the
 * wheel and starts it; OnSpinStart then locks both buttons and takes the free spin, and OnSpinEnd
 * shows the prize, pays it, saves and unlocks. `spinRounds` is a local copy of the player's
 * `gachaRounds`, and CheckForZeroRows decides from that copy, so it has to be refreshed before the
 * check.
 */
#include "rewards/spin_the_wheel.h"

#include "catalogue/player_character.h"
#include "gamefiles/scene_paths.h"
#include "localisation/scene_texts.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/wheel/prize_wheel.h"
#include "rewards/gacha_give_more_rows_ad.h"

namespace tw {

namespace {

// The caption of a button lives on its child "Text".
void SetButtonText(Button* button, const std::string& text) {
    // A missing button, child or label leaves the caption alone, so callers can pass the pointer
    // of an unset reference.
    if (button == nullptr) return;
    if (SceneObject* child = button->object().Find(ScenePaths::kButtonCaption))
        if (auto* label = child->GetComponent<Text>()) label->text = text;
}

void SetInteractable(Button* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace

void SpinTheWheel::RegisterOperations(OperationRegistry& registry) {
    registry.Add("SpinWheel", &SpinTheWheel::SpinWheel);
    registry.Add("CheckForZeroRows", &SpinTheWheel::CheckForZeroRows);
}

void SpinTheWheel::Fields(FieldVisitor& f) {
    f("spinButton", spinButton);
    f("adRow", adRow);
    f("prizeWheel", prizeWheel);
    f("wonScreen", wonScreen);
    f("playerCharacter", playerCharacter);
    f("translationHandler", translationHandler);
    f("spinRounds", spinRounds);
    f("adRewardSpinButton", adRewardSpinButton);
}

// Without a wheel this is false, and OnEnable goes on to its normal refresh.
bool SpinTheWheel::WheelTurning() const { return prizeWheel && prizeWheel->isSpinning(); }

void SpinTheWheel::OnEnable() {
    // Read again on each enable, so spins gained while the screen was closed count. Without a
    // player it is 0, which locks the spin button.
    spinRounds = playerCharacter ? playerCharacter->gachaRounds : 0;
    if (WheelTurning()) {
        // Reopened while it turns: the spin under way settles the buttons when it ends.
        SetInteractable(spinButton.get(), false);
        SetInteractable(adRow.get(), false);
        return;
    }
    CheckForZeroRows();
    SetButtonText(spinButton.get(), SceneText(app(), "spinTheWheel_Text"));
    SetButtonText(adRow.get(), SceneText(app(), "getMoreSpins_Text"));
}

void SpinTheWheel::Start() {
    // The button asks for a free spin; an advert spin has to come in through SpinWheel(true).
    if (spinButton) spinButton->onClick.AddListener(*this, [this] { SpinWheel(false); });
    if (adRewardSpinButton) {
        // Cleared first, so that a press is answered by the listener added next and not by earlier
        // ones too.
        adRewardSpinButton->onClick.RemoveAllListeners();
        adRewardSpinButton->onClick.AddListener(*this, [this] {
            if (GachaGiveMoreRowsAD* instance = GachaGiveMoreRowsAD::Instance(app())) instance->UserChoseToWatchAd();
        });
    }
}

void SpinTheWheel::CheckForZeroRows() {
    SetInteractable(spinButton.get(), spinRounds > 0);
    SetInteractable(adRow.get(), playerCharacter && playerCharacter->ammountOfRoundsToGetAD > 0);
}

void SpinTheWheel::SpinWheel(bool isAdRow) {
    PrizeWheel* wheel = prizeWheel.get();
    if (wheel == nullptr) {
        log().Warning("SpinTheWheel has no wheel to spin");
        return;
    }
    // The button guards a free spin; a call from elsewhere must not spend one that is not there.
    if (!isAdRow && playerCharacter && playerCharacter->gachaRounds <= 0) {
        log().Info("No free spin to spin the wheel with");
        return;
    }
    // The callbacks stay on the wheel after this call returns, so they hold a Ref and test it
    // before use instead of relying on `this`.
    Ref<SpinTheWheel> self = this;
    // Both callbacks are set before Spin(), so a start reported from within that call is not
    // missed. Assigning replaces the previous pair, which ties `isAdRow` to this spin.
    wheel->onSpinStart = [self, isAdRow] {
        if (self) self->OnSpinStart(isAdRow);
    };
    wheel->onSpinEnd = [self](const PrizeWheel::Segment& segment) {
        if (self) self->OnSpinEnd(segment.amount);
    };
    wheel->Spin();
}

void SpinTheWheel::OnSpinStart(bool isAdRow) {
    SetButtonText(spinButton.get(), SceneText(app(), "spinningTheWheel_Text"));
    SetInteractable(spinButton.get(), false);
    SetInteractable(adRow.get(), false);
    if (playerCharacter) {
        if (!isAdRow) playerCharacter->SetGachaRounds(-1);
        // Copied after the change above, because CheckForZeroRows reads this copy when the wheel
        // stops.
        spinRounds = playerCharacter->gachaRounds;
    }
    // Raised for advert spins as well as free ones.
    if (onWheelSpunEvent.HasListeners()) onWheelSpunEvent.Raise(this, {true});
}

void SpinTheWheel::OnSpinEnd(int amount) {
    SetButtonText(spinButton.get(), SceneText(app(), "spinTheWheel_Text"));
    SetInteractable(spinButton.get(), true);
    if (SceneObject* screen = wonScreen.get()) {
        screen->SetActive(true);
        // An amount of 50 gives the translated words followed by " 50 Lovely Hearts!"; the suffix
        // is a constant and does not change with the language.
        if (SceneObject* child = screen->Find(ScenePaths::kWonLabelPath))
            if (auto* label = child->GetComponent<Text>())
                label->text = SceneText(app(), "youWon_Text") + " " + std::to_string(amount) + kWinSuffix;
    }
    if (playerCharacter) {
        playerCharacter->SetCoins(amount);
        // The spent row and the prize reach the file together, once the wheel has stopped.
        playerCharacter->SaveNow();
    }
    SetInteractable(adRow.get(), true);
    // Comes last because it overrides both unlocks above: with `spinRounds` at 0 the spin button
    // locks again, with 1 it stays open.
    CheckForZeroRows();
}

}  // namespace tw
