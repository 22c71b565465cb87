#pragma once
// What a progress file holds, in the words the import shows before it replaces anything.
#include <optional>
#include <string>

#include "gamefiles/progress_archive.h"

namespace tw {

struct ProgressSummary {
    std::optional<long long> coins;  // none without a save game
    int looks = 0;                   // saved idols and babies
    int scenes = 0;
    int pictures = 0;                // in-game photos
    std::string babyName;            // empty without a baby, or one not yet named
    bool hasBaby = false;
    std::string date;
    std::string gameVersion;
};

ProgressSummary SummariseProgress(const ProgressArchive& archive);

// "1,200 coins, 3 looks, 2 scenes, 5 pictures, the baby Mochi; saved 2027-01-03 10:00:00".
std::string DescribeProgress(const ProgressSummary& summary);

}  // namespace tw
