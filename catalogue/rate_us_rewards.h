#pragma once
// The two full outfits that thank the player for rating the game: they stay locked until the
// store page has been opened from the rating prompt. The art generator draws them too.
#include <array>
#include <string_view>

#include "catalogue/clothing_categories.h"

namespace tw {

inline constexpr DollClotheParts kRateUsRewardCategory = DollClotheParts::FullOutfit;
inline constexpr std::array<int, 2> kRateUsRewardPieces = {998, 999};

constexpr bool IsRateUsRewardNumber(int id) { return id == kRateUsRewardPieces[0] || id == kRateUsRewardPieces[1]; }

constexpr bool IsRateUsReward(std::string_view category, int id) {
    return category == DollClothePartName(kRateUsRewardCategory) && IsRateUsRewardNumber(id);
}

}  // namespace tw
