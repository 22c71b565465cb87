#pragma once
// Opening a web address in the desktop's browser: xdg-open is started with the address as
// its one argument (never through a shell), and the game does not wait for it. Headless
// runs only note the address. Only absolute addresses with a scheme are opened, so nothing
// can pass for one of xdg-open's options.
#include <string>
#include <vector>

namespace tw {

class Application;

struct UrlOpener {
    std::vector<std::string> opened;  // every address handed over (or noted, headless)

    // True when the address was handed over (or noted).
    static bool OpenURL(Application& app, const std::string& url);
    static bool LooksLikeUrl(const std::string& url);
};

// Starts `argv` detached from the game (no zombie is left behind); false when it cannot start.
bool SpawnDetached(const std::vector<std::string>& argv);
#ifdef __EMSCRIPTEN__
// The page opens web addresses (http, https, mailto) in a new tab, away from the game.
bool OpenInNewTab(const std::string& url);
#endif

}  // namespace tw
