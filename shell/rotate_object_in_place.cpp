/*
 * Turns an object by small steps in an endless coroutine, adding the same angle to each flagged
 * axis and wrapping it to one turn.
 */
#include "shell/rotate_object_in_place.h"

#include <cmath>

namespace tw {

namespace {

float Turn(float degrees, float by) {
    float turned = std::fmod(degrees + by, 360.0f);
    // `fmod` keeps the sign, so a negative speed needs this: 10 - 30 gives -20, which becomes 340.
    if (turned < 0) turned += 360.0f;
    return turned;
}

}  // namespace

Task RotateObjectInPlace::Spin() {
    for (;;) {
        co_await WaitSeconds(kStepSeconds);
        const float by = speed * static_cast<float>(app().clock().deltaTime);
        Vec3& angles = object().transform.localEulerAngles;
        if (rotateX) angles.x = Turn(angles.x, by);
        if (rotateY) angles.y = Turn(angles.y, by);
        if (rotateZ) angles.z = Turn(angles.z, by);
    }
}

void RotateObjectInPlace::Fields(FieldVisitor& f) {
    TW_FIELDS(f, rotateX, rotateY, rotateZ, speed);
}

}  // namespace tw
