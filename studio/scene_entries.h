#pragma once
// The entry a placed object of the scene is written as (its text: scene_entry_text.h).
#include <string>

#include "studio/scene_entry_text.h"

namespace tw {

class SceneObject;

// The entry of one placed object; "" for an object of no known kind.
std::string SceneEntryOf(const SceneObject& object);

}  // namespace tw
