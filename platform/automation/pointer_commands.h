#pragma once
// The driver's commands for the player's hands: tap, drag, drag-to, key and type.
namespace tw {
class Application;
void RegisterPointerCommands(Application& app);
}  // namespace tw
