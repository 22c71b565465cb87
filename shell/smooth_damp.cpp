/*
 * Advances a critically damped spring by one time step, returning the new position and storing the
 * new speed in `velocity`.
 */
#include "shell/smooth_damp.h"

#include <algorithm>

namespace tw {

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec2 change = current - target;
    const Vec2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vec2 output = target + (change + temp) * decay;
    const Vec2 toTarget = target - current;
    const Vec2 past = output - target;
    // A positive dot product means the step went past the target, so it lands there and stops.
    if (toTarget.x * past.x + toTarget.y * past.y > 0) {
        output = target;
        velocity = {0, 0};
    }
    return output;
}

}  // namespace tw
