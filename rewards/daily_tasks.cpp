/*
 * Turns events from other components into counters, and counters into done flags, by way of one
 * rule table. Awake subscribes to each source that is present; the handlers pass through the Set
 * methods into Add, which raises a counter and marks the tasks that have reached their target.
 * Claim buttons then query the flags by task key and call ClaimPrize, which pays and sets the
 * claim flag. Counters and flags live in the DailyTasksValues base, so a new day can clear them in
 * one assignment.
 */
#include "rewards/daily_tasks.h"

#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "platform/core/saturating.h"
#include "platform/ui/button.h"
#include "rewards/gui_size_ping_pong.h"
#include "rewards/spin_the_wheel.h"
#include "screenshots/screen_shot_handler.h"
#include "studio/save_presets.h"
#include "studio/save_scene.h"

namespace tw {

using V = DailyTasksValues;

// Each row holds key, counter, target, reward, done flag and claim flag. Rows must stay in the
// order of DailyTasksNames, because DailyTasksNameText finds a key by position. Two tasks may
// share a counter: the third saved character completes the first row and the fifth completes the
// second.
const std::array<DailyTasks::TaskRule, 9> DailyTasks::kTasks = {{
    {"save3Characters", &V::ammountOfCharactersSaved, 3, 10, &V::Save3Characters_Task_Done,
     &V::Save3Characters_Task_Claim},
    {"save5Characters", &V::ammountOfCharactersSaved, 5, 15, &V::Save5Characters_Task_Done,
     &V::Save5Characters_Task_Claim},
    {"save2Pets", &V::ammountOfPetsSaved, 2, 5, &V::Save2Pets_Task_Done, &V::Save2Pets_Task_Claim},
    {"save3Scenes", &V::ammountOfScenesSaved, 3, 10, &V::Save3Scenes_Task_Done, &V::Save3Scenes_Task_Claim},
    {"unlockByAd", &V::ammountOfOutfitAdsUnlocked, 1, 10, &V::UnlockOutfitAd_Task_Done, &V::UnlockOutfitAd_Task_Claim},
    {"buy1Outfit", &V::ammountOfOutfitBought, 1, 10, &V::Buy1Outfit_Task_Done, &V::Buy1Outfit_Task_Claim},
    {"buy2Outfit", &V::ammountOfOutfitBought, 2, 15, &V::Buy2Outfit_Task_Done, &V::Buy2Outfit_Task_Claim},
    {"take3Screenshots", &V::ammountOfScreenshotsTaken, 3, 10, &V::Take3Screenshots_Task_Done,
     &V::Take3Screenshots_Task_Claim},
    {"spinTheWheel", &V::ammountOfWheelSpins, 1, 10, &V::SpinTheWheel_Task_Done, &V::SpinTheWheel_Task_Claim},
}};

// NONE has no row, so enum values sit one above their table index: spinTheWheel is 9 and reads row
// 8. A value outside the enum gives an empty view, not a read past the table.
std::string_view DailyTasksNameText(DailyTasksNames name) {
    if (name == DailyTasksNames::NONE) return "NONE";
    const auto index = static_cast<int>(name) - 1;
    return index >= 0 && index < static_cast<int>(DailyTasks::kTasks.size()) ? DailyTasks::kTasks[index].key
                                                                             : std::string_view{};
}

// The pointer leads into the static table, so callers may keep it; null means that no row has this
// key, as with "NONE".
const DailyTasks::TaskRule* DailyTasks::FindTask(std::string_view key) {
    for (const auto& task : kTasks)
        if (task.key == key) return &task;
    return nullptr;
}

void DailyTasks::RegisterOperations(OperationRegistry& registry) {
    registry.Add("ResetValues", &DailyTasks::ResetValues);
    registry.Add("SetCharacterSaved", &DailyTasks::SetCharacterSaved);
    registry.Add("SetPetsSaved", &DailyTasks::SetPetsSaved);
    registry.Add("SetScenesSaved", &DailyTasks::SetScenesSaved);
    registry.Add("SetScreenshotsTaken", &DailyTasks::SetScreenshotsTaken);
    registry.Add("SetOutfitBought", &DailyTasks::SetOutfitBought);
    registry.Add("SetOutfitAD", &DailyTasks::SetOutfitAD);
    registry.Add("SetWheelSpin", &DailyTasks::SetWheelSpin);
    registry.Add("CountCharacterSaved", &DailyTasks::CountCharacterSaved);
}

// References must be set before this runs, since a source that is missing here is skipped and its
// tasks get no counts from events.
void DailyTasks::Awake() {
    if (playerCharacter)
        playerCharacter->onDayPassedEvent.Subscribe(*this, [this](Component*, const onDayPassed& passed) {
            // The event also carries a false value, which must leave the day's progress alone.
            if (passed.dayPassed) ResetValues();
        });
    if (outfitsHandler) {
        outfitsHandler->onOutfitBought.Subscribe(
            *this, [this](Component*, const onOutfitBoughtEvent&) { SetOutfitBought(1); });
        outfitsHandler->onOutfitUnlockedAD.Subscribe(
            *this, [this](Component*, const onOutfitUnlockedADEvent&) { SetOutfitAD(1); });
    }
    if (spinTheWheel)
        spinTheWheel->onWheelSpunEvent.Subscribe(*this, [this](Component*, const onWheelSpun&) { SetWheelSpin(1); });
    // The stores share "TamagoHandler" with the tasks; a scene may also name them.
    if (!savePresets) savePresets = GetComponent<SavePresets>();
    // Looked up only when unset, so a store named in the scene wins over one on the same object.
    // This has to come before the subscriptions below.
    if (!saveScene) saveScene = GetComponent<SaveScene>();
    if (savePresets)
        savePresets->onCharacterSavedEvent.Subscribe(
            *this, [this](Component*, const onCharacterSaved& e) { CountCharacterSaved(e.saved, e.isPet); });
    if (saveScene)
        saveScene->onSceneSavedEvent.Subscribe(*this, [this](Component*, const onSceneSaved&) { SetScenesSaved(1); });
    if (screenShotHandler)
        screenShotHandler->onScreenShotTaken.Subscribe(
            *this, [this](Component*, const ScreenShotTaken&) { SetScreenshotsTaken(1); });
}

void DailyTasks::Fields(FieldVisitor& f) {
    // Counters and flags are visited through tables of names and member pointers, so a value
    // absent from those tables is not visited here.
    for (const auto& counter : kCounters) f(counter.name, this->*counter.member);
    for (const auto& flag : kFlags) f(flag.name, this->*flag.member);
    f("playerCharacter", playerCharacter);
    f("outfitsHandler", outfitsHandler);
    f("spinTheWheel", spinTheWheel);
    f("heartParticles", heartParticles);
    f("savePresets", savePresets);
    f("saveScene", saveScene);
    f("screenShotHandler", screenShotHandler);
}

// Raises one counter and updates every task that reads it. The sum saturates, so a huge count
// stays at the limit and cannot wrap below its targets. Done flags are only ever set here: with
// four characters saved, one more makes 5 and sets the second task's flag, while the first task's
// flag is simply set again.
void DailyTasks::Add(std::int32_t DailyTasksValues::*counter, int amount) {
    this->*counter = SaturatingAdd(this->*counter, amount);
    for (const auto& task : kTasks)
        if (task.counter == counter && this->*counter >= task.target) this->*task.done = true;
}

void DailyTasks::SetCharacterSaved(int amount) { Add(&V::ammountOfCharactersSaved, amount); }
void DailyTasks::SetPetsSaved(int amount) { Add(&V::ammountOfPetsSaved, amount); }
void DailyTasks::SetScenesSaved(int amount) { Add(&V::ammountOfScenesSaved, amount); }
void DailyTasks::SetScreenshotsTaken(int amount) { Add(&V::ammountOfScreenshotsTaken, amount); }
void DailyTasks::SetOutfitBought(int amount) { Add(&V::ammountOfOutfitBought, amount); }
void DailyTasks::SetOutfitAD(int amount) { Add(&V::ammountOfOutfitAdsUnlocked, amount); }
void DailyTasks::SetWheelSpin(int amount) { Add(&V::ammountOfWheelSpins, amount); }

// A failed save counts nothing. A pet goes to its own counter and so does not help the character
// tasks.
void DailyTasks::CountCharacterSaved(bool saved, bool isPet) {
    if (!saved) return;
    if (isPet)
        SetPetsSaved(1);
    else
        SetCharacterSaved(1);
}

// An unknown key reads as not done, because the rule is tested before its flag is followed.
bool DailyTasks::GetDoneStatus(const std::string& task) const {
    const TaskRule* rule = FindTask(task);
    return rule && this->*rule->done;
}

bool DailyTasks::GetClaimStatus(const std::string& task) const {
    const TaskRule* rule = FindTask(task);
    return rule && this->*rule->claim;
}

// The cast limits the assignment to the values base: counters and flags return to their defaults,
// while scene references and subscriptions stay.
void DailyTasks::ResetValues() { static_cast<DailyTasksValues&>(*this) = DailyTasksValues{}; }

// The coins and the claim flag both change before SaveNow, so the save is asked for only once the
// claim is complete. An unknown key pays nothing and saves nothing.
void DailyTasks::ClaimPrize(const std::string& task, Button* button) {
    if (const TaskRule* rule = FindTask(task)) {
        if (playerCharacter) playerCharacter->SetCoins(rule->reward);
        this->*rule->claim = true;
        DisableButton(button);
        if (playerCharacter) playerCharacter->SaveNow();  // a claimed reward is never claimed twice
    }
    if (heartParticles && button) app().Instantiate(*heartParticles, &button->object());
}

void DailyTasks::DisableButton(Button* button) {
    if (button == nullptr) return;
    // The pulse is stopped before the scale is put back, so a button caught in mid-pulse does not
    // keep an odd size.
    if (auto* pulse = button->GetComponent<GUISizePingPong>()) {
        pulse->StopPong();
        pulse->SetEnabled(false);
    }
    button->object().transform.localScale = {1, 1, 1};
    button->SetInteractable(false);
}

}  // namespace tw
