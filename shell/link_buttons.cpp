#include "shell/link_buttons.h"

#include "shell/open_web_page.h"
#include "shell/shell_settings.h"

namespace tw {

void OpenLink::OpenTheLink(std::string link) { OpenWebPage(app(), link); }

void SocialMedia::OpenWebsite(std::string url) { OpenWebPage(app(), url); }

void SocialMedia::OpenPolitics(std::string url) { OpenWebPage(app(), url); }

// The desktop build is never iOS, so the page always opens in the browser.
void PrivacyPolicy::ShowPrivacy() { OpenWebPage(app(), ShellSettings::kPrivacyPolicyUrl); }

}  // namespace tw
