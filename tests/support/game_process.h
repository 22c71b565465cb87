#pragma once
// The built game binary run as its own process, as a player or a script starts it.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/storage/files.h"

namespace tw::testing {

inline std::filesystem::path GameBinary() {
    const char* build = std::getenv("TWINKLE_BUILD_DIR");
    return std::filesystem::path(build ? build : ".") / "twinkleling";
}

struct GameProcessResult {
    int status = -1;  // the exit status; -1 when it did not exit by itself
    std::string out, err;
};

// Runs the game with `args` (already quoted for the shell) and no display, killed after
// `timeoutSeconds`. Its output goes to `outputs` + "-out.txt" and "-err.txt", and is answered.
inline GameProcessResult RunGameBinary(const std::string& args, const std::filesystem::path& outputs,
                                       int timeoutSeconds) {
    const std::filesystem::path outFile = outputs.string() + "-out.txt";
    const std::filesystem::path errFile = outputs.string() + "-err.txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout " +
                                std::to_string(timeoutSeconds) + " '" + GameBinary().string() + "' " + args +
                                " </dev/null >'" + outFile.string() + "' 2>'" + errFile.string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFileText(outFile).value_or(""),
            ReadFileText(errFile).value_or("")};
}

}  // namespace tw::testing
