#pragma once
// How the application was started: folders, headless or windowed, the driver's flags.
#include <optional>
#include <string>

#include "platform/storage/paths.h"
#include "platform/time/local_clock.h"

namespace tw {

struct AppOptions {
    Paths paths;
    bool headless = true;
    bool deterministic = true;     // every frame exactly 1/30 s; the device clock virtual
    std::string appVersion;        // empty: the build's version
    std::string language;          // empty: the system's
    std::optional<LocalTime> now;  // the device clock's start under the driver
    std::string ads;               // "always", "never", "instant" or empty (the setting)
    int screenWidth = 540;
    int screenHeight = 960;
    bool testScenes = false;  // register the test-only scenes (Probe, showcases)
    // Saves written on the writer thread; false: within the call that saves (tests that read
    // a file right after an action).
    bool writeFilesOnThread = true;
};

}  // namespace tw
