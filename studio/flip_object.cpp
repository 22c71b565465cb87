/*
 * Turns the referenced picture between 0 and 180 degrees about one axis. Buttons reach the three
 * methods by their registered names, such as "FlipObject.FlipVertically", so a renamed operation
 * must be renamed where it is bound. All three take the new angle from Flipped.
 */
#include "studio/flip_object.h"

#include "studio/studio_objects.h"

namespace tw {

namespace {

// 0 gives 180, and 180 or 270 gives 0. An angle strictly between, such as 90, is returned
// unchanged, so it does not flip.
float Flipped(float degrees) {
    const float angle = NormalisedDegrees(degrees);
    if (angle >= 180) return 0;
    if (angle <= 0) return 180;
    return angle;
}

}  // namespace

void FlipObject::RegisterOperations(OperationRegistry& registry) {
    registry.Add("FlipVertically", &FlipObject::FlipVertically);
    registry.Add("FlipHorizontally", &FlipObject::FlipHorizontally);
    registry.Add("FlipDiagonally", &FlipObject::FlipDiagonally);
}

void FlipObject::FlipVertically() {
    if (!wichObject) return;
    wichObject->transform.localEulerAngles = {0, Flipped(wichObject->transform.localEulerAngles.y), 0};
}

void FlipObject::FlipHorizontally() {
    if (!wichObject) return;
    // World angles are written, so the parent's Y and Z are copied in: under a parent turned 30
    // degrees about Z the picture keeps that 30. Without a parent both are 0.
    const Vec3 parent = wichObject->parent() ? WorldEulerAngles(*wichObject->parent()) : Vec3{};
    SetWorldEulerAngles(*wichObject, {Flipped(WorldEulerAngles(*wichObject).x), parent.y, parent.z});
}

void FlipObject::FlipDiagonally() {
    if (!wichObject) return;
    const Vec3 parent = wichObject->parent() ? WorldEulerAngles(*wichObject->parent()) : Vec3{};
    SetWorldEulerAngles(*wichObject, {parent.x, parent.y, Flipped(WorldEulerAngles(*wichObject).z)});
}

}  // namespace tw
