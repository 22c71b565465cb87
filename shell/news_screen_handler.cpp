/*
 * Decides at Start whether the news screen is due, then lets a coroutine open it once the screen
 * before it has closed. NewsScreenShown, held in the application's state, stops later Starts from
 * showing it again.
 */
#include "shell/news_screen_handler.h"

#include "gamefiles/check_if_is_update.h"
#include "gamefiles/preference_key_names.h"
#include "platform/ui/toggle.h"

namespace tw {

void NewsScreenHandler::Start() {
    // Only the key's presence counts, not its value.
    const bool chosenNotToShow = app().prefs().HasKey(PreferenceKeyNames::dontShowNewsScreenAgain);
    if (app().State<NewsScreenShown>().thisRun) return;
    if (newsScreen && (!chosenNotToShow || CheckIfIsUpdate::hasTheGameUpdated(app()))) StartTask(ShowWhenFree());
}

Task NewsScreenHandler::ShowWhenFree() {
    if (showAfter && showAfter->activeSelf())
        co_await WaitUntil([this] { return !showAfter || !showAfter->activeSelf(); });
    // Checked again, since the object may have gone during the wait.
    if (!newsScreen) co_return;
    newsScreen->SetActive(true);
    app().State<NewsScreenShown>().thisRun = true;
}

// An unticked toggle leaves an earlier choice stored.
void NewsScreenHandler::SetDontShowAgain() {
    if (dontShowAgain_Toggle && dontShowAgain_Toggle->isOn)
        app().prefs().SetInt(PreferenceKeyNames::dontShowNewsScreenAgain, 1);
}

void NewsScreenHandler::Fields(FieldVisitor& f) {
    f("newsScreen", newsScreen);
    f("dontShowAgain_Toggle", dontShowAgain_Toggle);
    f("showAfter", showAfter);
}

}  // namespace tw
