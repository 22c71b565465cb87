#pragma once
// "Probe": a tiny scene for tests and the driver, to exercise the runtime before (and
// apart from) the game's own scenes.

namespace tw {
class Application;
void RegisterProbeScene(Application& app);
}  // namespace tw
