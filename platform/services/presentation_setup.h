#pragma once
// Installs the presentation layer into an Application: input, interface layout, 2D triggers,
// tweens, drawing, sound and file loads, in frame order, plus the driver's tap, drag,
// drag-to, key, type and shot commands. Headless (the application's option) it draws on a
// memory surface of the option's screen size and plays sound on the null device; otherwise
// it opens the game's window. Returns false, with a log line, when the window cannot be
// opened; the application then stays without presentation.
namespace tw {

class Application;

bool InstallPresentation(Application& app);

}  // namespace tw
