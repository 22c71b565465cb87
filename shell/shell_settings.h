#pragma once
// Build settings of the app shell: where the rating prompt and the privacy link lead.
#include <string_view>

namespace tw {

struct ShellSettings {
    // The game's package identifier in the store.
    static constexpr std::string_view kPackageId = "com.twinkleling.dressup";
    // The store page the rating prompt opens.
    static constexpr std::string_view kStoreLink =
        "https://play.google.com/store/apps/details?id=com.twinkleling.dressup";
    // The privacy-policy page.
    static constexpr std::string_view kPrivacyPolicyUrl = "https://twinkleling.games/privacy";
    // The studio's site, behind the team screen's follow-us button.
    static constexpr std::string_view kStudioWebsite = "https://twinkleling.games";
};

}  // namespace tw
