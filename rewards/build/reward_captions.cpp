/*
 * Finds a caption by comparing the key with the rows of a constant table in turn and returning a
 * copy of the text.
 */
#include "rewards/build/reward_captions.h"

#include <array>
#include <utility>

namespace tw {

namespace {

// The row count is part of the type and has to follow the table: too many rows do not compile, too
// few leave empty pairs at the end. Some keys differ by an underscore alone: spinTheWheelText is a
// task, spinTheWheel_Text the wheel's button.
constexpr std::array<std::pair<std::string_view, std::string_view>, 26> kCaptions = {{
    // the tasks window
    {"tutorialTitle", "Daily tasks"},
    {"save3CharactersText", "Save 3 characters"},
    {"save5CharactersText", "Save 5 characters"},
    {"save2PetsText", "Save 2 babies"},
    {"take3ScreenshotsText", "Take 3 photos"},
    {"buy1OutfitText", "Buy a piece"},
    {"buy2OutfitText", "Buy 2 pieces"},
    {"unlockByAdText", "Unlock a piece by video"},
    {"spinTheWheelText", "Spin the prize wheel"},
    {"save3ScenesText", "Save 3 scenes"},
    {"rewardTexts", "Reward"},
    {"claimTexts", "Claim"},
    {"tasksButton", "Tasks"},
    // the prize wheel
    {"wheelTitle", "Prize wheel"},
    {"wheelButton", "Wheel"},
    {"spinTheWheel_Text", "Spin!"},
    {"spinningTheWheel_Text", "Spinning..."},
    {"getMoreSpins_Text", "Extra spin"},
    {"youWon_Text", "You won"},
    {"wonOk", "Yay!"},
    // the rows panel
    {"rowsAmmount_Gacha", "Free spins"},
    {"timeLeft_Gacha", "Next free spin in"},
    {"draw_Gacha", "Draw"},
    {"noMoreRows_Gacha", "No free spin left. A new one comes every day!"},
    {"watchedEnoughADs_Gacha", "That's all the extra spins for today. Come back tomorrow!"},
    {"noticeOk", "OK"},
    // coins for an advert
}};

}  // namespace

std::string RewardCaption(std::string_view key) {
    // The match is exact, including case, and the first row with the key wins, so a duplicate
    // further down would have no effect.
    for (const auto& [name, text] : kCaptions)
        if (name == key) return std::string(text);
    return {};
}

}  // namespace tw
