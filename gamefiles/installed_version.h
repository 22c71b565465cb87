#pragma once
// The version of the game that is installed: the build's, unless the command line set one.
#include <string>

#include "platform/core/application.h"

namespace tw {

inline std::string InstalledVersion(const Application& app) {
    return app.options().appVersion.empty() ? std::string(TWINKLE_VERSION) : app.options().appVersion;
}

}  // namespace tw
