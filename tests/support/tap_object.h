#pragma once
// A player's tap on a scene object: at its middle on the screen, through the real input path.
// A hidden object cannot be tapped, so tapping one fails the test.
#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/ui/pointer_gestures.h"

namespace tw::testing {

inline void TapObject(Application& app, SceneObject& object) {
    EXPECT_TRUE(object.activeInHierarchy()) << object.Path() << " is hidden";
    Tap(app, ScreenPointOf(app, object));
}

}  // namespace tw::testing
