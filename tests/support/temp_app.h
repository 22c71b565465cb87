#pragma once
// A fresh Application over temporary folders, for tests.
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/core/runtime.h"

namespace tw::testing {

// A folder under the system's temp folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ =
            std::filesystem::temp_directory_path() / ("twinkle-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The game's folders inside `root`; the built data and assets beside the test build.
inline AppOptions TestOptions(const std::filesystem::path& root) {
    AppOptions options;
    options.paths.persistentData = root / "data";
    options.paths.config = root / "config";
    options.paths.pictures = root / "pictures";
    const char* build = std::getenv("TWINKLE_BUILD_DIR");
    const std::filesystem::path buildDir = build ? build : std::filesystem::current_path();
    options.paths.assets = buildDir / "assets";
    options.paths.data = buildDir / "data";
    options.headless = true;
    options.deterministic = true;
    options.testScenes = true;
    options.writeFilesOnThread = false;
    options.now = ParseIsoLocalTime("2026-03-14 12:00:00");
    return options;
}

// An application with its own folders.
struct TestApp {
    TempFolder folder;
    std::unique_ptr<Application> app;
    explicit TestApp(AppOptions (*configure)(AppOptions) = nullptr) {
        AppOptions options = TestOptions(folder.path());
        if (configure) options = configure(options);
        app = std::make_unique<Application>(options);
    }
    Application& operator*() { return *app; }
    Application* operator->() { return app.get(); }
    // The next start of the game over the same folders.
    void Restart() {
        AppOptions options = app->options();
        app.reset();
        app = std::make_unique<Application>(options);
    }
};

}  // namespace tw::testing
