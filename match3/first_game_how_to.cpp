/*
 * Hides its object if the preference exists, and otherwise sets it and stays visible.
 */
#include "match3/first_game_how_to.h"

#include "platform/core/application.h"

namespace tw {

void FirstGameHowTo::Awake() {
    if (app().prefs().HasKey(kSeen)) {
        object().SetActive(false);
        return;
    }
    app().prefs().SetInt(kSeen, 1);
}

}  // namespace tw
