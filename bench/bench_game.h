#pragma once
// What the benchmarks of the whole game share: the build folder with the pack and the data
// tables, a fresh game's options on folders of its own, wall-clock milliseconds and the
// process's memory as /proc reports it.
//
// Run the programs from the build folder (they find ./assets), or set TWINKLE_BUILD_DIR.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/application_setup.h"
#include "care/load_all_resources.h"
#include "platform/assets/asset_catalogue.h"
#include "platform/core/application.h"

namespace tw::bench {

inline std::filesystem::path BuildFolder() {
    const char* build = std::getenv("TWINKLE_BUILD_DIR");
    return build ? std::filesystem::path(build) : std::filesystem::current_path();
}

// A headless game on empty folders under the temporary folder ("twinkle-bench-<suite>/<run>"),
// with the built pack and data and instant adverts. `deterministic`: every load finishes the
// next frame, as under the driver; otherwise loads finish when their decoding does, as in play.
inline AppOptions FreshGameOptions(const std::string& suite, const std::string& run, bool deterministic = true) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("twinkle-bench-" + suite) / run;
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    AppOptions options;
    options.paths.persistentData = root / "data";
    options.paths.config = root / "config";
    options.paths.pictures = root / "pictures";
    options.paths.assets = BuildFolder() / "assets";
    options.paths.data = BuildFolder() / "data";
    options.headless = true;
    options.deterministic = deterministic;
    options.ads = "instant";
    return options;
}

// The game on `options`, quiet, set up and opening `scene`; `prepare` sets its preferences first
// (the first-run screens already seen, a language).
template <class Prepare>
std::unique_ptr<Application> OpenGame(const AppOptions& options, const std::string& scene, Prepare prepare) {
    auto app = std::make_unique<Application>(options);
    app->log().SetConsoleEnabled(false);
    prepare(app->prefs());
    SetUpApplication(*app);
    app->LoadScene(scene);
    return app;
}

// The studio of a fresh game, its tutorial already seen.
inline std::unique_ptr<Application> OpenStudio(const AppOptions& options) {
    return OpenGame(options, "Studio", [](Preferences& prefs) {
        prefs.SetInt("SawTutorial", 1);
        prefs.SetInt("alreadyRewardUpdate", 1);
    });
}

// The care scene of a fresh game, its introduction already seen.
inline std::unique_ptr<Application> OpenCare(const AppOptions& options) {
    return OpenGame(options, "Care", [](Preferences& prefs) { prefs.SetInt("tutorialDone", 1); });
}

// Frames until the care library is in and every picture asked for so far is decoded.
inline void PlayUntilCareLoaded(Application& app) {
    AssetCatalogue* assets = app.FindSystem<AssetCatalogue>();
    auto loading = [&] { return !app.State<CareLibrary>().Ready() || (assets && assets->pendingCount() > 0); };
    for (int frame = 0; frame < 100000 && loading(); ++frame) app.Step();
}

inline double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// This thread's processor time: on a busy shared machine the wall clock also counts the time
// the thread waited for a processor.
inline double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Kilobytes of a /proc/self/status line ("VmHWM", "VmRSS"); 0 when it cannot be read.
inline long StatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    return 0;
}

}  // namespace tw::bench
