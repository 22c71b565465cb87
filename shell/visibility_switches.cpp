/*
 * Applies the inverted flag to the referenced object on request; an empty reference does nothing.
 */
#include "shell/visibility_switches.h"

namespace tw {

void LockedScreen::ShowAllUi() {
    if (objectToHide) objectToHide->SetActive(!active);
}

void LockedScreen::Fields(FieldVisitor& f) {
    TW_FIELDS(f, objectToHide, active);
}

}  // namespace tw
