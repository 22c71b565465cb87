#pragma once
// The dress-up wallet and clock: coins, the prize wheel's free row refilled every 24 hours,
// the daily allowance of advert rows, the 5-second autosave, and the catch-up of the timers
// over the time the game was closed.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class SaveScript;
class Text;
struct onGameLoaded;

struct onRowsChanged {
    std::int32_t currentAmmount = 0;
};

struct onDayPassed {
    bool dayPassed = false;
};

struct onDailyADRowAmmountChanged {
    bool changed = false;
};

class PlayerCharacter : public ComponentOf<PlayerCharacter> {
public:
    static constexpr const char* kTypeName = "PlayerCharacter";
    static constexpr float kCoinRollSeconds = 2.0f;
    // The most onDayPassedEvent announcements one catch-up makes, however long the game was closed.
    static constexpr int kMaxDaysAnnounced = 7;

    static void RegisterOperations(OperationRegistry& registry);
    void Awake() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    int GetCoins() const { return coins; }
    // Adds (negative: spends) at once, stopping at the int32 bounds; the label rolls to the
    // new total over 2 seconds.
    void SetCoins(int amount);
    void UpdateMoneyText(float amount);
    int GetGachaRounds() const { return gachaRounds; }
    void SetGachaRounds(int amount);
    void UpdateGachaRounds() { gachaRounds = 1; }
    int GetADGachaRounds() const { return ammountOfRoundsToGetAD; }
    void SetADGachaRounds(int amount);
    void SaveADRowsAmmount();
    void CallDailyADRowsChanged(bool changed);
    void ResetADRows();
    float GetTimeForNextRows() const { return timeForNextRounds; }
    void UpdateDeviceTime();
    void UpdateTimeToGetGachaRows();
    // Time since "timeBefore"; nullopt when the stored text is not a clock text.
    std::optional<std::chrono::seconds> GetTimeSpan() const;
    std::string getStringTime() const;
    void UpdateStatus();
    void Autosave();
    void RatedUs();
    // The autosave's work now: the clock and timers to the preferences, the save game to its
    // file. Purchases, unlocks, claims and spins call it; so do quitting, going to the
    // background and leaving the scene. Nothing before the load, which would write an empty
    // wardrobe.
    void SaveNow();
    void OnApplicationQuit() override { SaveNow(); }
    // Leaving the studio for another scene keeps what the autosave has not written yet. On
    // the way out, while the catalogue and the tasks it writes are still there (their destroy
    // comes after every disable).
    void OnDisable() override { SaveNow(); }
    void OnApplicationPause(bool paused) override {
        if (paused) SaveNow();
    }
    // Days the catch-up of this start announced; listeners that subscribe after the load ask.
    int DaysPassedAtStart() const { return daysPassedAtStart_; }

    // --- fields, in order ------------------------------------------------------------------
    Ref<SaveScript> saveScript;
    std::int32_t gachaRounds = 0;
    float timeForNextRounds = 0;
    std::int32_t coins = 0;
    std::int32_t ammountOfRoundsToWinDaily = 1;
    std::int32_t ammountOfRoundsToGetAD = 0;
    float timeLeftToSaveHours = 5;  // seconds, despite the name
    float pumpTheSpeed = 1;
    std::int32_t ammountOfHoursToGetRounds = 24;
    Ref<SceneObject> tutorialScreen;
    std::string timeLeftToResetADRows = "timeLeftToResetADRows";
    std::string ammountADRows = "ammountADRows";
    Ref<Text> moneyText;

    Event<onRowsChanged> onRowsChangedEvent;
    Event<onDayPassed> onDayPassedEvent;
    Event<onDailyADRowAmmountChanged> onDailyADRowAmmountChangedEvent;

private:
    int daysPassedAtStart_ = 0;
    float PeriodSeconds() const { return static_cast<float>(ammountOfHoursToGetRounds) * 3600.0f; }
    void FirstStart();
    void Autosave(bool now);
    std::optional<float> ReadStoredTimer(const std::string& key) const;
};

}  // namespace tw
