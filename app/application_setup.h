#pragma once
// Makes an Application into the game: its scenes and the layers it runs on.

namespace tw {
class Application;
void SetUpApplication(Application& app);
}  // namespace tw
