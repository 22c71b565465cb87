#pragma once
// "SaveGame/baby.save": the care mode's baby across starts (name, personality, needs, wallet,
// face and clothes, careers, fridge) and the local time it was written. It sits beside the save game
// because the update reward, paid on the studio's screen, lands in the baby's wallet.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log/log.h"
#include "platform/time/local_clock.h"

namespace tw {

class Application;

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

std::string BabySaveToText(const BabySave& save);
// Every member checked for type and range; nullopt with the reason for anything else.
std::optional<BabySave> ParseBabySave(std::string_view text, std::string* problem);

// The file in its folder. A file that does not read is kept aside as "baby.save.damaged-N"
// (a warning) and the load answers nullopt, so the first-run values apply.
class BabySaveStore {
public:
    static constexpr const char* kFileName = "baby.save";
    BabySaveStore(std::filesystem::path folder, Log& log);
    std::optional<BabySave> Load();
    bool Write(const BabySave& save);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    Log& log_;
};

// The store of the application's "SaveGame" folder.
BabySaveStore BabySaveStoreOf(Application& app);

}  // namespace tw
