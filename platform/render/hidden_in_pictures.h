#pragma once
// Marks an object (with everything under it) that is drawn on the screen but left out of
// pictures, that is of a camera drawing into an off-screen target: the tools of a selected
// object, for one. Roots that stand for the phone's own views are `ScreenOverlay`s.
#include "platform/core/runtime.h"

namespace tw {

class HiddenInPictures : public ComponentOf<HiddenInPictures> {
public:
    static constexpr const char* kTypeName = "HiddenInPictures";
};

}  // namespace tw
