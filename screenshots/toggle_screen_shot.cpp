/*
 * Sets one object's active state to the opposite of `active`, which ShowAllUi leaves unchanged.
 */
#include "screenshots/toggle_screen_shot.h"

#include "platform/core/scene_object.h"

namespace tw {

void toggleScreenShot::ShowAllUi() {
    if (objectToHide) objectToHide->SetActive(!active);
}

void toggleScreenShot::Fields(FieldVisitor& f) {
    TW_FIELDS(f, objectToHide, active);
}

}  // namespace tw
