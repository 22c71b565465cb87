/*
 * Holds the daily task state as plain data and describes it with two tables that pair a text name
 * with a pointer to the member. Code that loads, saves or shows the values can loop over the
 * tables and need not spell out every field. A new field therefore needs a member, a table row and
 * a larger array size.
 */
#pragma once
// The counters and flags of the daily tasks, as the component holds them and the save file
// stores them (same names, same order). They sit beside the save record, which stores them,
// so the save game needs nothing of rewards/.
#include <array>
#include <cstdint>
#include <string_view>

namespace tw {

struct DailyTasksValues {
    // The zero and false defaults make a default-constructed record one with no progress. Raising
    // a counter does not touch the flags; whoever changes one must set the other.
    std::int32_t ammountOfCharactersSaved = 0;
    std::int32_t ammountOfPetsSaved = 0;
    std::int32_t ammountOfScenesSaved = 0;
    std::int32_t ammountOfScreenshotsTaken = 0;
    std::int32_t ammountOfOutfitAdsUnlocked = 0;
    std::int32_t ammountOfOutfitBought = 0;
    std::int32_t ammountOfWheelSpins = 0;

    bool Save3Characters_Task_Done = false;
    bool Save5Characters_Task_Done = false;
    bool Save2Pets_Task_Done = false;
    bool Save3Scenes_Task_Done = false;
    bool UnlockOutfitAd_Task_Done = false;
    bool Buy1Outfit_Task_Done = false;
    bool Buy2Outfit_Task_Done = false;
    bool Take3Screenshots_Task_Done = false;
    bool SpinTheWheel_Task_Done = false;

    // Kept apart from the done flags so that a task can be finished while its claim is still open.
    bool Save3Characters_Task_Claim = false;
    bool Save5Characters_Task_Claim = false;
    bool Save2Pets_Task_Claim = false;
    bool Save3Scenes_Task_Claim = false;
    bool UnlockOutfitAd_Task_Claim = false;
    bool Buy1Outfit_Task_Claim = false;
    bool Buy2Outfit_Task_Claim = false;
    bool Take3Screenshots_Task_Claim = false;
    bool SpinTheWheel_Task_Claim = false;

    // Read or write through an object, as in `values.*kCounters[6].member`, which reaches
    // ammountOfWheelSpins. The name is a view of a string literal, so nothing has to be freed.
    struct CounterField {
        std::string_view name;
        std::int32_t DailyTasksValues::*member;
    };
    struct FlagField {
        std::string_view name;
        bool DailyTasksValues::*member;
    };
    static const std::array<CounterField, 7> kCounters;
    static const std::array<FlagField, 18> kFlags;  // nine done flags, then nine claim flags
};

// Defined inline so that several source files can include this header without clashing at link
// time. Too many rows fail to compile, but too few compile quietly and leave an empty name with a
// null member pointer at the end.
inline const std::array<DailyTasksValues::CounterField, 7> DailyTasksValues::kCounters = {{
    {"ammountOfCharactersSaved", &DailyTasksValues::ammountOfCharactersSaved},
    {"ammountOfPetsSaved", &DailyTasksValues::ammountOfPetsSaved},
    {"ammountOfScenesSaved", &DailyTasksValues::ammountOfScenesSaved},
    {"ammountOfScreenshotsTaken", &DailyTasksValues::ammountOfScreenshotsTaken},
    {"ammountOfOutfitAdsUnlocked", &DailyTasksValues::ammountOfOutfitAdsUnlocked},
    {"ammountOfOutfitBought", &DailyTasksValues::ammountOfOutfitBought},
    {"ammountOfWheelSpins", &DailyTasksValues::ammountOfWheelSpins},
}};

// Both halves list the tasks in the same order, so the claim flag of row i is row i + 9: row 0 is
// Save3Characters_Task_Done and row 9 is Save3Characters_Task_Claim. Insert a task at the same
// place in each half to keep that true.
inline const std::array<DailyTasksValues::FlagField, 18> DailyTasksValues::kFlags = {{
    {"Save3Characters_Task_Done", &DailyTasksValues::Save3Characters_Task_Done},
    {"Save5Characters_Task_Done", &DailyTasksValues::Save5Characters_Task_Done},
    {"Save2Pets_Task_Done", &DailyTasksValues::Save2Pets_Task_Done},
    {"Save3Scenes_Task_Done", &DailyTasksValues::Save3Scenes_Task_Done},
    {"UnlockOutfitAd_Task_Done", &DailyTasksValues::UnlockOutfitAd_Task_Done},
    {"Buy1Outfit_Task_Done", &DailyTasksValues::Buy1Outfit_Task_Done},
    {"Buy2Outfit_Task_Done", &DailyTasksValues::Buy2Outfit_Task_Done},
    {"Take3Screenshots_Task_Done", &DailyTasksValues::Take3Screenshots_Task_Done},
    {"SpinTheWheel_Task_Done", &DailyTasksValues::SpinTheWheel_Task_Done},
    {"Save3Characters_Task_Claim", &DailyTasksValues::Save3Characters_Task_Claim},
    {"Save5Characters_Task_Claim", &DailyTasksValues::Save5Characters_Task_Claim},
    {"Save2Pets_Task_Claim", &DailyTasksValues::Save2Pets_Task_Claim},
    {"Save3Scenes_Task_Claim", &DailyTasksValues::Save3Scenes_Task_Claim},
    {"UnlockOutfitAd_Task_Claim", &DailyTasksValues::UnlockOutfitAd_Task_Claim},
    {"Buy1Outfit_Task_Claim", &DailyTasksValues::Buy1Outfit_Task_Claim},
    {"Buy2Outfit_Task_Claim", &DailyTasksValues::Buy2Outfit_Task_Claim},
    {"Take3Screenshots_Task_Claim", &DailyTasksValues::Take3Screenshots_Task_Claim},
    {"SpinTheWheel_Task_Claim", &DailyTasksValues::SpinTheWheel_Task_Claim},
}};

}  // namespace tw
