// Twinkleling: the command line, then either the driver's script or the game's own loop.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include <unistd.h>

#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/progress_command.h"
#include "gamefiles/progress_import.h"
#include "platform/automation/driver.h"
#include "platform/core/application.h"
#include "platform/storage/folder_lock.h"
#include "shell/progress_transfer.h"

namespace {

// Returns the driver's status, or 2 when the script cannot be read. "-" means standard input, so a
// file of that name has to be given as "./-".
int RunScript(tw::Application& app, const std::string& script) {
    tw::AutomationDriver driver(app, std::cout, std::cerr);
    if (script == "-") return driver.Run(std::cin);
    std::error_code error;
    // Passing an error_code makes a failed lookup answer false instead of throwing, so a missing
    // path goes on to the regular file check and its message.
    if (std::filesystem::is_directory(script, error)) {
        std::cerr << "twinkleling: the script \"" << script << "\" is a folder, not a file\n";
        return 2;
    }
    // Checked before opening: opening a FIFO would wait for a writer.
    if (!std::filesystem::is_regular_file(script, error)) {
        std::cerr << "twinkleling: cannot read the script \"" << script << "\"\n";
        return 2;
    }
    std::ifstream file(script);
    // A regular file can still fail to open, for example without read permission.
    if (!file) {
        std::cerr << "twinkleling: cannot read the script \"" << script << "\"\n";
        return 2;
    }
    return driver.Run(file);
}

// Creates both folders first, because equivalent can only compare what exists. Two spellings such
// as "data" and "./data", or a link to the same folder, then count as one. If the comparison fails
// it gives false, and the plain path comparison decides.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    std::filesystem::create_directories(a, error);
    std::filesystem::create_directories(b, error);
    return std::filesystem::equivalent(a, b, error) || a == b;
}

// The game's own loop: real frame times, paced to the target frame rate.
int RunGame(tw::Application& app, const std::string& firstScene) {
    std::string scene = firstScene;
    // With no scene named, "Play" is taken if it is registered, otherwise the first registered
    // name. With none at all the name stays empty and the game ends with status 1.
    if (scene.empty())
        scene = app.scenes().Has("Play") ? "Play" : (app.scenes().Names().empty() ? "" : app.scenes().Names().front());
    if (scene.empty() || !app.LoadScene(scene)) {
        std::cerr << "no scene to start with\n";
        return 1;
    }
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!app.quitRequested()) {
        const auto frameStart = clock::now();
        // Measured from the start of one frame to the start of the next, so the sleep is included.
        // The first value is close to zero because last was set just before the loop.
        const double dt = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        app.Step(app.options().deterministic ? tw::GameClock::kDeterministicFrame : dt);
        // A rate of zero or less becomes 30, which also keeps the division below valid.
        const int rate = app.clock().targetFrameRate > 0 ? app.clock().targetFrameRate : 30;
        // The wait counts from the frame's start, so the work is part of it: at 30 frames a
        // second, a 10 ms step leaves about 23 ms of sleep, and a step over 33 ms leaves none.
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / rate));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto commandLine = tw::ParseCommandLine({argv + 1, argv + argc}, error);
    if (!commandLine) {
        std::cerr << "twinkleling: " << error << "\n" << tw::CommandLineUsage();
        return 2;
    }
    // Help and version are answered before any folder is locked, so they work while a game is
    // running.
    if (commandLine->help) {
        std::cout << tw::CommandLineUsage();
        return 0;
    }
    if (commandLine->version) {
        std::cout << (commandLine->options.appVersion.empty() ? TWINKLE_VERSION : commandLine->options.appVersion)
                  << "\n";
        return 0;
    }
    const tw::Paths& paths = commandLine->options.paths;
    tw::FolderLock::Refused refused;
    // Held from here until main returns or resets it, so it covers the progress commands, the game
    // and an import applied after the game.
    auto lock = tw::FolderLock::Take(paths.persistentData, &refused);
    if (!lock) {
        std::cerr << "twinkleling: " << refused.message << "; close it first, or give this one another --data-dir\n";
        return 1;
    }
    // The preferences are written whole too: a second game on them loses the first one's keys.
    std::optional<tw::FolderLock> configLock;
    // When both paths lead to one folder the first lock already covers it, so a second is taken
    // only if they differ.
    if (!SameFolder(paths.config, paths.persistentData)) {
        configLock = tw::FolderLock::Take(paths.config, &refused, "config folder");
        if (!configLock) {
            std::cerr << "twinkleling: " << refused.message
                      << "; close it first, or give this one another --config-dir\n";
            return 1;
        }
    }
    {
        tw::Log log;
        // Comes after the locks and before the progress commands and the Application, so neither
        // starts with an interrupted import still to finish.
        tw::FinishInterruptedImport(commandLine->options.paths, log);
    }
    if (const auto status = tw::RunProgressCommand(*commandLine, std::cout, std::cerr)) return *status;
    auto app = std::make_unique<tw::Application>(commandLine->options);
    // Set-up runs in either mode, being the left operand; a false result stops only a run that is
    // not headless.
    if (!tw::SetUpApplication(*app) && !commandLine->options.headless) {
        std::cerr << "twinkleling: the game window could not be opened (see above); with no display, run it with "
                     "--headless and --script FILE\n";
        return 1;
    }
    const int status = commandLine->script ? RunScript(*app, *commandLine->script) : RunGame(*app, commandLine->scene);
    // An import the player confirmed replaces the files only once the game has closed.
    tw::PendingProgressImport pending = std::move(app->State<tw::PendingProgressImport>());
    // The pending import was moved into a local first, because the state that held it goes away
    // with the application.
    app.reset();
    if (!pending.archive) return status;
    if (!tw::ApplyPendingImport(*commandLine, *pending.archive, std::cerr)) return 1;
    // The windowed game starts again on the new progress; a script's run ends here, and its
    // next run is the next start.
    if (commandLine->script || commandLine->options.headless) return status;
    // execv replaces the program without running destructors, so the locks are released by hand
    // before the new start asks for them.
    lock.reset();
    configLock.reset();
    ::execv("/proc/self/exe", argv);
    // Reached only if execv failed. The import is already in place by then, so the status is 0 and
    // the player is asked to start the game.
    std::cerr << "twinkleling: the progress is imported; start the game again to play it\n";
    return 0;
}
