#pragma once
// Marks a scene root that stands for a view of the phone's own over the game (the advert
// SDK's banner and full-screen adverts): it is drawn on the screen, but a camera drawing into
// an off-screen target (an in-game photo) does not see it.
#include "platform/core/runtime.h"

namespace tw {

class ScreenOverlay : public ComponentOf<ScreenOverlay> {
public:
    static constexpr const char* kTypeName = "ScreenOverlay";
};

}  // namespace tw
