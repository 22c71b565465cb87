#pragma once
// "Showcase": every interface widget, world sprites, text in the game's scripts, a prize
// wheel and a particle effect on one screen. Registered for tests and the driver only.

namespace tw {
class Application;
void RegisterShowcaseScene(Application& app);
}  // namespace tw
