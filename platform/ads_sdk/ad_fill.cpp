/*
 * Turns a fill setting into an AdFill, taking the three exact, case-sensitive words first and a
 * number otherwise.
 */
#include "platform/ads_sdk/ad_fill.h"

#include <charconv>

namespace tw {

std::optional<AdFill> AdFill::Parse(std::string_view text) {
    if (text == "always") return AdFill{Mode::Always, 1.0};
    if (text == "never") return AdFill{Mode::Never, 0.0};
    if (text == "instant") return AdFill{Mode::Instant, 1.0};
    double probability = -1;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), probability);
    // The whole text must be a number in range: "0.7" passes, while "", "0.7x" and "1.5" give
    // nullopt. The negated test also turns away NaN.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !(probability >= 0 && probability <= 1))
        return std::nullopt;
    return AdFill{Mode::Probability, probability};
}

}  // namespace tw
