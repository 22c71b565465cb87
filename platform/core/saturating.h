#pragma once
// Counters that stop at the ends of their range instead of wrapping: a wallet at the top
// stays at the top, and a value read from a file can never make the next addition overflow.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace tw {

constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::int64_t{a} + std::int64_t{b}, lowest, highest));
}

// `value` brought into [lowest, highest]; NaN reads as `lowest`.
constexpr std::int32_t ClampToInt32(double value, std::int32_t lowest = std::numeric_limits<std::int32_t>::min(),
                                    std::int32_t highest = std::numeric_limits<std::int32_t>::max()) {
    if (!(value >= lowest)) return lowest;
    if (value >= highest) return highest;
    return static_cast<std::int32_t>(value);
}

}  // namespace tw
