/*
 * Passes the buttons' addresses to the platform's URL opener, except that the privacy policy uses
 * a window on iOS.
 */
#include "shell/link_buttons.h"

#include "platform/services/app_info.h"
#include "platform/services/url_opener.h"
#include "shell/shell_settings.h"

namespace tw {

void SocialMedia::OpenWebsite(std::string url) { UrlOpener::OpenURL(app(), url); }

void SocialMedia::OpenPolitics(std::string url) { UrlOpener::OpenURL(app(), url); }

void PrivacyPolicy::ShowPrivacy() {
    if (AppInfo::Platform() == RuntimePlatform::IPhonePlayer) {
        if (privacyPolicyWindow) privacyPolicyWindow->SetActive(true);
        // Returns whether or not a window is set, so the web page is never opened on iOS.
        return;
    }
    UrlOpener::OpenURL(app(), std::string(ShellSettings::kPrivacyPolicyUrl));
}

}  // namespace tw
