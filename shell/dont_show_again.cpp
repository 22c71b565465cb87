/*
 * Keeps the news screen hidden once the button has stored its key; Awake tests that the key
 * exists, not its value.
 */
#include "shell/dont_show_again.h"

namespace tw {

void DontShowAgain::Awake() {
    if (app().prefs().HasKey(kPreferenceKey) && newsScreen) newsScreen->SetActive(false);
}

void DontShowAgain::DontShowNewsAgain() {
    app().prefs().SetInt(kPreferenceKey, 1);
    if (newsScreen) newsScreen->SetActive(false);
}

}  // namespace tw
