#pragma once
// How often the simulated network has an advert to give.
#include <optional>
#include <string_view>

namespace tw {

struct AdFill {
    enum class Mode {
        Always,       // every request is filled; full-screen adverts show and wait for the player
        Never,        // no request is filled: loads fail, shows fail
        Instant,      // filled at once, and shown adverts end in the next frame without showing
        Probability,  // each load is filled with `probability`
    };
    Mode mode = Mode::Always;
    double probability = 1.0;

    // "always", "never", "instant" or a probability from 0 to 1 ("0.7"); nullopt otherwise.
    static std::optional<AdFill> Parse(std::string_view text);
};

}  // namespace tw
