// In the browser a link opens in a new tab; the game's page stays where it is.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/services/url_opener.h"

EM_JS(int, twinkle_open_tab, (const char* url), {
    const address = UTF8ToString(url);
    // Only addresses a browser opens as pages or mail; never script or data addresses.
    if (!/^(https?|mailto):/i.test(address)) return 0;
    window.open(address, "_blank", "noopener,noreferrer");  // gives no handle back with noopener
    return 1;
});

namespace tw {

bool OpenInNewTab(const std::string& url) { return twinkle_open_tab(url.c_str()) != 0; }

}  // namespace tw
#endif
