#pragma once
// The baby's remarks (data/baby_dialogue.json): for each personality, a list of lines for each
// need when high, low or in between, one for each room and one for lying in bed. The cute
// lists have plain names ("HappyPhrases"), the shy and funny ones a prefix ("ShyHappyPhrases").
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Application;

struct BabyDialogueLines {
    static constexpr const char* kFile = "baby_dialogue.json";
    static constexpr const char* kWhat = "Baby dialogue table";
    static constexpr std::size_t kPersonalities = 3, kListsEach = 17;
    static constexpr std::array<std::string_view, kPersonalities> kPrefixes{"", "Shy", "Funny"};
    // The needs in the order a remark draws them: happy, hygiene, energy, hunger. Then the
    // rooms in the order their flags are tested, and the bed.
    static constexpr std::array<std::string_view, kListsEach> kLists{
        "HappyPhrases",        "HygienePhrases",        "EnergyPhrases",        "HungerPhrases",
        "LowHappyPhrases",     "LowHygienePhrases",     "LowEnergyPhrases",     "LowHungerPhrases",
        "NeutralHappyPhrases", "NeutralHygienePhrases", "NeutralEnergyPhrases", "NeutralHungerPhrases",
        "LivingRoomPhrases",   "BathRoomPhrases",       "BedRoomPhrases",       "KitchenPhrases",
        "OnBedPhrases"};
    static constexpr std::size_t kHigh = 0, kLow = 4, kNeutral = 8, kRooms = 12, kOnBed = 16;
    static constexpr std::size_t LinesIn(std::size_t list) { return list == kOnBed ? 4 : 3; }
    static std::string ListName(std::size_t personality, std::size_t list);

    using Lists = std::array<std::array<std::vector<std::string>, kListsEach>, kPersonalities>;
    Lists lists;

    // nullopt with a reason unless every list is there with its number of lines.
    static std::optional<BabyDialogueLines> Parse(std::string_view json, std::string* error);
};

// The lines of this application, read from its data folder on first use. A missing or broken
// table is logged as an error and reads as empty lists (the baby says nothing).
const BabyDialogueLines& BabyDialogueLinesFor(Application& app);

}  // namespace tw
