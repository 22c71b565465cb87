#pragma once
// Opens a web address in the browser (or the store app) through the platform.
#include <string_view>

namespace tw {

class Application;

void OpenWebPage(Application& app, std::string_view url);

}  // namespace tw
