#pragma once
// A critically damped step towards a target, as the pop-up windows grow and shrink with.
#include "platform/core/math.h"

namespace tw {

// Moves `current` towards `target` over about `smoothTime` seconds; `velocity` is carried
// from call to call. No speed limit; never overshoots the target.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

}  // namespace tw
