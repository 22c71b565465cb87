#pragma once
// Build settings of the advert services.
#include <string_view>

namespace tw {

struct AdsSettings {
    // The mediation app key of the game.
    static constexpr std::string_view kAppKey = "1c9f4e27d";
    // How the stand-in network fills requests when the command line does not say (--ads):
    // "always", "never", "instant" or a probability such as "0.8".
    static constexpr std::string_view kFill = "always";
};

}  // namespace tw
