/*
 * Writes the requested address to the application's log at info level.
 */
#include "shell/open_web_page.h"

#include <string>

#include "platform/core/application.h"

namespace tw {

void OpenWebPage(Application& app, std::string_view url) {
    app.log().Info("Open " + std::string(url));
}

}  // namespace tw
