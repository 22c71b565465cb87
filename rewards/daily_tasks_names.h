#pragma once
// The nine daily tasks; a task travels as its member's name ("save3Characters").
#include <optional>
#include <string_view>

namespace tw {

enum class DailyTasksNames {
    NONE = 0,
    save3Characters = 1,
    save5Characters = 2,
    save2Pets = 3,
    save3Scenes = 4,
    unlockByAd = 5,
    buy1Outfit = 6,
    buy2Outfit = 7,
    take3Screenshots = 8,
    spinTheWheel = 9,
};

std::string_view DailyTasksNameText(DailyTasksNames name);

}  // namespace tw
