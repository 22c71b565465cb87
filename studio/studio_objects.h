#pragma once
// Small helpers the studio's components share for the objects they copy, place and list.
#include <string>
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

// The children that are not on their way out (a destroy takes effect at the frame's end).
std::vector<SceneObject*> LiveChildren(const SceneObject& parent);

// A copy of a character's body as the last child of `parent`, named with "(Clone)" and
// active. Its slots draw in the order of the tree: the dress-up body lifts hair, coat and
// outfit onto layers of their own, which inside a card or a scene would draw over
// everything else.
SceneObject& CopyBody(const SceneObject& body, SceneObject& parent);

// The local position as its parent sees it (a rectangle's anchors included), and setting it.
Vec3 LocalPosition(const SceneObject& object);
void SetLocalPosition(SceneObject& object, Vec3 position);
// The rotation in the world as Euler degrees, each in [0, 360), and setting it. Placed
// objects and their parents turn about Z only, where world angles add up.
Vec3 WorldEulerAngles(const SceneObject& object);
void SetWorldEulerAngles(SceneObject& object, Vec3 angles);
// An angle brought into [0, 360).
float NormalisedDegrees(float degrees);

}  // namespace tw
