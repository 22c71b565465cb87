#include "catalogue/player_character.h"

#include <cmath>

#include "catalogue/save_script.h"
#include "gamefiles/check_if_is_update.h"
#include "platform/anim/tween_service.h"
#include "platform/core/saturating.h"
#include "platform/ui/text.h"

namespace tw {

namespace {

// The presence of this key also marks that a first start has taken place, so renaming it would
// send existing players through FirstStart again.
constexpr const char* kTimeBefore = "timeBefore";
constexpr const char* kTimeForNextRound = "timeForNextRound";

// "[-][d.]hh:mm:ss", as the elapsed span is written to the log.
std::string SpanText(std::chrono::seconds span) {
    // The sign is taken off first, since the remainders of a negative count would be negative too.
    // For example, 93784 seconds give "1.02:03:04" and -65 give "-00:01:05".
    const bool negative = span.count() < 0;
    long long s = std::llabs(span.count());
    const long long days = s / 86400;
    s %= 86400;
    char text[48];
    if (days > 0)
        std::snprintf(text, sizeof text, "%s%lld.%02lld:%02lld:%02lld", negative ? "-" : "", days, s / 3600,
                      s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", negative ? "-" : "", s / 3600, s / 60 % 60, s % 60);
    return text;
}

}  // namespace

void PlayerCharacter::RegisterOperations(OperationRegistry& registry) {
    registry.Add("SetCoins", &PlayerCharacter::SetCoins);
    registry.Add("SetGachaRounds", &PlayerCharacter::SetGachaRounds);
    registry.Add("UpdateGachaRounds", &PlayerCharacter::UpdateGachaRounds);
    registry.Add("SetADGachaRounds", &PlayerCharacter::SetADGachaRounds);
    registry.Add("SaveADRowsAmmount", &PlayerCharacter::SaveADRowsAmmount);
    registry.Add("CallDailyADRowsChanged", &PlayerCharacter::CallDailyADRowsChanged);
    registry.Add("ResetADRows", &PlayerCharacter::ResetADRows);
    registry.Add("UpdateDeviceTime", &PlayerCharacter::UpdateDeviceTime);
    registry.Add("UpdateTimeToGetGachaRows", &PlayerCharacter::UpdateTimeToGetGachaRows);
    registry.Add("UpdateStatus", &PlayerCharacter::UpdateStatus);
    registry.Add("RatedUs", &PlayerCharacter::RatedUs);
}

// timeLeftToResetADRows and ammountADRows hold the names of preference keys, not the values stored
// under them.
void PlayerCharacter::Fields(FieldVisitor& f) {
    f("saveScript", saveScript);
    f("gachaRounds", gachaRounds);
    f("timeForNextRounds", timeForNextRounds);
    f("coins", coins);
    f("ammountOfRoundsToWinDaily", ammountOfRoundsToWinDaily);
    f("ammountOfRoundsToGetAD", ammountOfRoundsToGetAD);
    f("timeLeftToSaveHours", timeLeftToSaveHours);
    f("pumpTheSpeed", pumpTheSpeed);
    f("ammountOfHoursToGetRounds", ammountOfHoursToGetRounds);
    f("tutorialScreen", tutorialScreen);
    f("timeLeftToResetADRows", timeLeftToResetADRows);
    f("ammountADRows", ammountADRows);
    f("moneyText", moneyText);
}

void PlayerCharacter::Awake() {
    // The save game loads within its own creation, which comes after ours.
    if (saveScript)
        saveScript->onGameLoadedEvent.Subscribe(*this, [this](Component*, const onGameLoaded&) { UpdateStatus(); });
    // Has to happen before the load event, because UpdateStatus reads the timers and rows that
    // FirstStart writes.
    if (!app().prefs().HasKey(kTimeBefore)) FirstStart();
    if (!app().prefs().HasKey("SawTutorial") && tutorialScreen) tutorialScreen->SetActive(true);
}

void PlayerCharacter::FirstStart() {
    Preferences& prefs = app().prefs();
    SetGachaRounds(1);
    ammountOfRoundsToGetAD += 1;
    prefs.SetInt(ammountADRows, ammountOfRoundsToGetAD);
    CallDailyADRowsChanged(true);
    // Writes the "timeBefore" key, so the next Awake skips this setup.
    UpdateDeviceTime();
    // With the default 24 hours a period is 86400 seconds.
    timeForNextRounds = PeriodSeconds();
    prefs.SetFloat(kTimeForNextRound, timeForNextRounds);
    prefs.SetFloat(timeLeftToResetADRows, PeriodSeconds());
    prefs.SetInt(ammountADRows, ammountOfRoundsToGetAD);
    log().Info("Didnt had the time, now it is: " + prefs.GetString(kTimeBefore));
}

// --- coins -----------------------------------------------------------------------------------

void PlayerCharacter::SetCoins(int amount) {
    const int from = coins;
    coins = SaturatingAdd(coins, amount);  // at once: the label's roll is only a show
    Text* label = moneyText.get();
    if (label == nullptr) return;
    // A new roll replaces the running one, so the label always ends at the latest total.
    TweenService& tweens = Tweens(app());
    tweens.Kill(label->object());
    Ref<PlayerCharacter> self = this;
    tweens.To(
        label->object(), static_cast<float>(from), static_cast<float>(coins), kCoinRollSeconds,
        [self](float value) {
            if (self) self->UpdateMoneyText(value);
        },
        Ease::InOutSine);
}

void PlayerCharacter::UpdateMoneyText(float amount) {
    if (moneyText) moneyText->text = std::to_string(static_cast<long long>(std::trunc(amount)));
}

// --- rows --------------------------------------------------------------------------------------

void PlayerCharacter::SetGachaRounds(int amount) {
    gachaRounds = std::min(SaturatingAdd(gachaRounds, amount), 1);
    if (onRowsChangedEvent.HasListeners()) onRowsChangedEvent.Raise(this, {gachaRounds});
}

void PlayerCharacter::SetADGachaRounds(int amount) {
    ammountOfRoundsToGetAD = SaturatingAdd(ammountOfRoundsToGetAD, amount);
    SaveADRowsAmmount();
    CallDailyADRowsChanged(true);
}

void PlayerCharacter::SaveADRowsAmmount() { app().prefs().SetInt(ammountADRows, ammountOfRoundsToGetAD); }

void PlayerCharacter::CallDailyADRowsChanged(bool changed) {
    if (onDailyADRowAmmountChangedEvent.HasListeners()) onDailyADRowAmmountChangedEvent.Raise(this, {changed});
}

// Starts a new period and sets the allowance to 1; rows left over are not carried on.
void PlayerCharacter::ResetADRows() {
    app().prefs().SetFloat(timeLeftToResetADRows, PeriodSeconds());
    ammountOfRoundsToGetAD = 1;
    SaveADRowsAmmount();
}

// --- clock ---------------------------------------------------------------------------------------

std::string PlayerCharacter::getStringTime() const { return FormatClockText(app().localClock().Now()); }

void PlayerCharacter::UpdateDeviceTime() { app().prefs().SetString(kTimeBefore, getStringTime()); }

void PlayerCharacter::UpdateTimeToGetGachaRows() { app().prefs().SetFloat(kTimeForNextRound, timeForNextRounds); }

std::optional<std::chrono::seconds> PlayerCharacter::GetTimeSpan() const {
    // The current time goes through its text form so that both ends are whole seconds.
    const auto now = ParseClockText(getStringTime());
    const auto before = ParseClockText(app().prefs().GetString(kTimeBefore));
    // Without two readable ends there is no span, and UpdateStatus then counts no time.
    if (!now || !before) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::seconds>(*now - *before);
}

// A timer stored by an earlier run lies within a period of now (it may have run a little below
// zero before the refill). Anything far outside, or not a number, is a damaged value: it
// counts for nothing and is replaced by a full period from now.
std::optional<float> PlayerCharacter::ReadStoredTimer(const std::string& key) const {
    const float value = app().prefs().GetFloat(key);
    // With a period of 86400 seconds, values from -172800 to 172800 are accepted.
    const double period = PeriodSeconds();
    if (std::isfinite(value) && std::fabs(static_cast<double>(value)) <= 2.0 * period) return value;
    log().Warning("The stored timer \"" + key + "\" (" + std::to_string(value) +
                  ") is out of range; no time is counted on it and it starts a full period from now");
    return std::nullopt;
}

// The elapsed time must be known before either timer is handled, as both are reduced by the same
// amount.
void PlayerCharacter::UpdateStatus() {
    Preferences& prefs = app().prefs();
    const int storedRows = prefs.GetInt(ammountADRows);
    ammountOfRoundsToGetAD = std::max(storedRows, 0);
    if (storedRows < 0)
        log().Warning("The stored advert rows (" + std::to_string(storedRows) + ") are negative; read as 0");

    double elapsed = 0;
    if (const auto span = GetTimeSpan()) {
        log().Info(SpanText(*span));
        // The size of the span counts, not its sign, so the subtraction below never lengthens a
        // timer.
        elapsed = std::fabs(static_cast<double>(span->count()));
    } else {
        // Counting nothing is safe; the next autosave stores a good time again.
        log().Warning("The stored time \"" + prefs.GetString(kTimeBefore) +
                      "\" could not be read; no time is counted as passed");
        UpdateDeviceTime();
    }

    const auto resetStored = ReadStoredTimer(timeLeftToResetADRows);
    // With 86400 stored, 30000 seconds away leave 56400, while 90000 give -3600 and a reset. An
    // unusable timer counts as run out, and ResetADRows then stores a full period.
    const double resetLeft = resetStored ? *resetStored - elapsed : 0.0;
    if (resetLeft <= 0)
        ResetADRows();
    else
        prefs.SetFloat(timeLeftToResetADRows, static_cast<float>(resetLeft));

    const auto rowStored = ReadStoredTimer(kTimeForNextRound);
    const double period = PeriodSeconds();
    // Here an unusable timer becomes a full period, so a damaged value does not earn a row.
    double rowLeft = rowStored ? *rowStored - elapsed : period;
    // Exactly zero is left to Update, which refills at zero. The test on the period keeps the
    // division below from dividing by zero.
    if (rowLeft < 0 && period > 0) {
        // All the periods the timer overran, in one step.
        const double days = std::ceil(-rowLeft / period);
        // With 3600 stored and 200000 seconds away, the timer stands at -196400. That is 3 periods
        // rounded up, which leaves 62800 until the next row.
        rowLeft += days * period;
        // One row, however many periods went by.
        gachaRounds = 1;
        // The listeners start a new day; more announcements than a week's change nothing more.
        const int announced = static_cast<int>(std::min(days, static_cast<double>(kMaxDaysAnnounced)));
        // Raised before the events, so a listener that asks DaysPassedAtStart gets the full
        // number.
        daysPassedAtStart_ += announced;
        for (int day = 0; day < announced; ++day)
            if (onDayPassedEvent.HasListeners()) onDayPassedEvent.Raise(this, {true});
    }
    timeForNextRounds = static_cast<float>(rowLeft);
    prefs.SetFloat(kTimeForNextRound, timeForNextRounds);

    if (CheckIfIsUpdate::hasTheGameUpdated(app())) CheckIfIsUpdate::UpdateTheGameVersion(app());
    // Comes last, so that enabling finds the timers already caught up.
    SetEnabled(true);
}

void PlayerCharacter::RatedUs() { app().prefs().SetInt("rateUS", 1); }

void PlayerCharacter::SaveNow() {
    if (enabled()) Autosave(/*now=*/true);  // enabled by the catch-up that follows the load
}

// `now`: written within the call, not by the save game's task (which a component being
// destroyed cannot start).
void PlayerCharacter::Autosave(bool now) {
    UpdateDeviceTime();
    UpdateTimeToGetGachaRows();
    if (saveScript) now ? saveScript->WriteSave() : saveScript->SaveGameData();
    SaveADRowsAmmount();
    timeLeftToSaveHours = 5;
}

// --- per frame ------------------------------------------------------------------------------------

// The device time, the timers and the save game; every 5 seconds of play, and on leaving.
void PlayerCharacter::Autosave() { Autosave(/*now=*/false); }

void PlayerCharacter::Update() {
    if (timeForNextRounds <= 0) {
        if (gachaRounds <= 9) SetGachaRounds(ammountOfRoundsToWinDaily);
        timeForNextRounds = PeriodSeconds();
    }
    if (timeLeftToSaveHours <= 0) Autosave();
    const auto frameTime = static_cast<float>(app().clock().deltaTime);
    timeForNextRounds -= frameTime * pumpTheSpeed;
    timeLeftToSaveHours -= frameTime;
}

}  // namespace tw
