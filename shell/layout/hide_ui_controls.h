#pragma once
// The eye that hides the studio's interface for a clean view of the character, and the one
// that brings it back.
#include "platform/core/runtime.h"

namespace tw {

class HideUi;
class UIObjects;

// The hide button rides on `coinPlace` (the coin display), so it goes away with the side menu
// whenever a mode puts that away, and comes back with it: hiding is for dressing, where every
// part it hides is one the dressing screen shows. `topBarOffset` is where it sits from the
// coin display's centre. The parts to hide are set by the screen that knows them.
HideUi& BuildHideUiControls(SceneObject& ui, SceneObject& coinPlace, Vec2 topBarOffset, UIObjects& objects);

}  // namespace tw
