#pragma once
// Makes an Application into the game: the layers it runs on and its scenes.

namespace tw {
class Application;
// False when the window could not be opened (the game then has nothing to show).
bool SetUpApplication(Application& app);
}  // namespace tw
