#include "shell/visibility_switches.h"

namespace tw {

void LockedScreen::ShowAllUi() {
    if (objectToHide) objectToHide->SetActive(!active);
}

void LockedScreen::Inspect(Json& state) const {
    state["objectToHide"] = InspectRef(objectToHide);
    state["active"] = active;
}

}  // namespace tw
