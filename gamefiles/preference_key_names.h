#pragma once
// Names of preference keys that several screens share.
namespace tw {

struct PreferenceKeyNames {
    static constexpr const char* wichGameVersionWas = "wichGameVersionWas";
    static constexpr const char* dontShowNewsScreenAgain = "dontShowNewsScreenAgain";
    static constexpr const char* ratedUs = "rateUS";
};

}  // namespace tw
