#pragma once
// Game versions compared as dot-separated numbers: "1.0.10" is above "1.0.9".
#include <string_view>

namespace tw {

// Negative, zero or positive as `a` is below, equal to or above `b`. Missing components
// count as 0 ("1.0" equals "1.0.0"); a component that is not a number counts as 0.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace tw
