#pragma once
// The care mode's baby across starts (name, personality, needs, wallet, face and clothes,
// careers, fridge) and the local time it was written, and its file's text. It sits beside the
// save game because the update reward, paid on the studio's screen, lands in the baby's wallet.
// The file itself is kept by BabySaveStore (baby_save_store.h).
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/local_clock.h"

namespace tw {

struct BabySave {
    std::string tamagoName;
    bool cute = false, shy = false, funny = false;
    float happy = 50, hunger = 50, energy = 100, hygiene = 50;
    bool isSleepTime = false;
    int money = 1500;
    int MouthID = 6, EyesID = 6, BrownID = 1;
    std::map<std::string, int> clothes;  // slot ("Hat") -> picture number the wardrobe put on
    int actorLevel = 1, singerLevel = 1, modelLevel = 1;
    int actorTotalXp = 0, singerTotalXp = 0, modelTotalXp = 0;
    bool isJobTime = false;
    float jobTime = 0, timeToRemember = 0, sliderChanges = 0;
    std::string wichJob;                // "", "actor", "singer" or "model"
    std::map<std::string, int> pantry;  // amount name ("PaoAmmount") -> count; empty: a new pantry
    std::optional<LocalTime> savedAt;   // unknown: no time away is counted
};

// A baby's file is a few hundred bytes; anything above this is not one.
inline constexpr std::size_t kMaxBabySaveBytes = 64 * 1024;

std::string BabySaveToText(const BabySave& save);
// Read member by member, as the save game is: a number out of range is clamped into it and a
// member that does not read keeps its new-baby value, each with a line in `repairs`. nullopt,
// with the reason, only for a text that is not a baby at all: too large, not a JSON object, or
// none of the baby's members.
std::optional<BabySave> ParseBabySave(std::string_view text, std::string* problem,
                                      std::vector<std::string>* repairs = nullptr);

}  // namespace tw
