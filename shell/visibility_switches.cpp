#include "shell/visibility_switches.h"

namespace tw {

void CloseUIShowUI::ShowHide() {
    if (uiToShow) uiToShow->SetActive(true);
    if (uiToHide) uiToHide->SetActive(false);
}

void CloseUIShowUI::Fields(FieldVisitor& f) {
    f("uiToShow", uiToShow);
    f("uiToHide", uiToHide);
}

void HideCredits::HideAllUi() {
    if (objectToHide) objectToHide->SetActive(!active);
}

void HideCredits::Fields(FieldVisitor& f) {
    f("objectToHide", objectToHide);
    f("active", active);
}

void LockedScreen::ShowAllUi() {
    if (objectToHide) objectToHide->SetActive(!active);
}

void LockedScreen::Fields(FieldVisitor& f) {
    f("objectToHide", objectToHide);
    f("active", active);
}

void NewsInTheGameCloseTab::ShowHidePreview() {
    for (auto& item : objectToHide)
        if (item) item->SetActive(!active);
}

void NewsInTheGameCloseTab::Fields(FieldVisitor& f) {
    f("objectToHide", objectToHide);
    f("active", active);
}

}  // namespace tw
