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
    LocalTime savedAt{};
};

// A baby's file is a few hundred bytes; anything above this is not one.
inline constexpr std::size_t kMaxBabySaveBytes = 64 * 1024;

std::string BabySaveToText(const BabySave& save);
// Every member checked for type and range; nullopt with the reason for anything else.
std::optional<BabySave> ParseBabySave(std::string_view text, std::string* problem);

}  // namespace tw
