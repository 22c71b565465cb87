#pragma once
// Plays the audio source of a scene object found by path ("EventHandler/Sounds/Click").
#include <string_view>

namespace tw {

class Application;

// False when the object or its audio source is missing.
bool PlaySoundAt(Application& app, std::string_view path);

}  // namespace tw
