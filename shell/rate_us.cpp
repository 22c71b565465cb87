/*
 * Counts play time in `timePast` and opens the rating window when a limit is reached.
 * `isOnlyTomorrow` stops the count: the second prompt sets and stores it, and NewDay clears it
 * when the character reports a passed day. ReadKeys rebuilds the flag from the preferences, where
 * a stored rating outranks the day's key.
 */
#include "shell/rate_us.h"

#include "catalogue/player_character.h"
#include "gamefiles/preference_key_names.h"
#include "platform/services/url_opener.h"
#include "platform/ui/button.h"
#include "shell/shell_settings.h"

namespace tw {

void RateUs::RegisterOperations(OperationRegistry& r) {
    r.Add("RateButton", &RateUs::RateButton);
    r.Add("GetRateUSWindow", &RateUs::GetRateUSWindow);
}

void RateUs::Start() {
    ReadKeys();
    if (goRate) goRate->onClick.AddListener(*this, [this] { RateButton(); });
    if (!playerCharacter) return;
    playerCharacter->onDayPassedEvent.Subscribe(*this, [this](Component*, const onDayPassed& e) {
        if (e.dayPassed) NewDay();
    });
    // The load's catch-up announced the days the game was closed before we listened.
    if (playerCharacter->DaysPassedAtStart() > 0) NewDay();
}

void RateUs::NewDay() {
    isOnlyTomorrow = false;
    app().prefs().SetInt(kTomorrowKey, 0);
    // Reading the keys again sets the flag back for a player who has rated, whom the lines above
    // have just released.
    ReadKeys();
}

void RateUs::ReadKeys() {
    Preferences& prefs = app().prefs();
    isOnlyTomorrow = prefs.GetInt(kTomorrowKey, 0) == 1;
    if (!prefs.HasKey(kTomorrowKey)) prefs.SetInt(kTomorrowKey, 0);
    // Must stay last, since it overrides the value read from the day's key.
    if (prefs.HasKey(PreferenceKeyNames::ratedUs)) isOnlyTomorrow = true;
}

void RateUs::Update() {
    if (isFirstRateUS && timePast >= timeForFirstRateUS) {
        // Starting again from 0 keeps the second check from passing in the same frame: with the
        // defaults the prompts come at 360 s and, 600 s later, at 960 s.
        timePast = 0;
        isFirstRateUS = false;
        Show();
    }
    if (!isFirstRateUS && timePast >= timeForSecondRateUS) {
        timePast = 0;
        isOnlyTomorrow = true;
        Show();
        app().prefs().SetInt(kTomorrowKey, 1);
    }
    // While the flag is set the count stays where it is, at 0 after the second prompt.
    if (!isOnlyTomorrow) timePast += static_cast<float>(app().clock().deltaTime);
}

void RateUs::RateButton() {
    UrlOpener::OpenURL(app(), std::string(ShellSettings::kStoreLink));
    app().prefs().SetInt(PreferenceKeyNames::ratedUs, 1);
}

void RateUs::GetRateUSWindow() { Show(); }

void RateUs::Show() {
    if (rateUs_UI) rateUs_UI->SetActive(true);
}

void RateUs::Fields(FieldVisitor& f) {
    f("playerCharacter", playerCharacter);
    f("timePast", timePast);
    f("timeForFirstRateUS", timeForFirstRateUS);
    f("timeForSecondRateUS", timeForSecondRateUS);
    f("isFirstRateUS", isFirstRateUS);
    f("isOnlyTomorrow", isOnlyTomorrow);
    f("rateUs_UI", rateUs_UI);
    f("goRate", goRate);
}

}  // namespace tw
