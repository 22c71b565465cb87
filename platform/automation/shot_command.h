#pragma once
// The driver's "shot FILE": the current frame, drawn now, as a PNG of the screen's size.
namespace tw {
class Application;
void RegisterShotCommand(Application& app);
}  // namespace tw
