#include "shell/visibility_switches.h"

namespace tw {

void CloseUIShowUI::ShowHide() {
    if (uiToShow) uiToShow->SetActive(true);
    if (uiToHide) uiToHide->SetActive(false);
}

void CloseUIShowUI::Inspect(Json& state) const {
    state["uiToShow"] = InspectRef(uiToShow);
    state["uiToHide"] = InspectRef(uiToHide);
}

void HideCredits::HideAllUi() {
    if (objectToHide) objectToHide->SetActive(!active);
}

void HideCredits::Inspect(Json& state) const {
    state["objectToHide"] = InspectRef(objectToHide);
    state["active"] = active;
}

void LockedScreen::ShowAllUi() {
    if (objectToHide) objectToHide->SetActive(!active);
}

void LockedScreen::Inspect(Json& state) const {
    state["objectToHide"] = InspectRef(objectToHide);
    state["active"] = active;
}

void NewsInTheGameCloseTab::ShowHidePreview() {
    for (auto& item : objectToHide)
        if (item) item->SetActive(!active);
}

void NewsInTheGameCloseTab::Inspect(Json& state) const {
    Json list = Json::array();
    for (const auto& item : objectToHide) list.push_back(InspectRef(item));
    state["objectToHide"] = list;
    state["active"] = active;
}

}  // namespace tw
