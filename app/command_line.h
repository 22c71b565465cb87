#pragma once
// The game's command line (the driver's flags of docs/architecture.md).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/app_options.h"

namespace tw {

struct CommandLine {
    AppOptions options;
    std::optional<std::string> script;  // a file, or "-" for standard input
    std::string scene;                  // the first scene when playing
    std::optional<std::string> exportFile;  // --export FILE: write all progress there and stop
    std::optional<std::string> importFile;  // --import FILE: replace all progress with it and stop
    bool help = false;
    bool version = false;
};

// nullopt with `error` set for a bad command line.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* CommandLineUsage();

// "WxH" as --screen takes it; both sides within these bounds (pictures above 4096 are not read).
inline constexpr int kMinScreenSide = 64;
inline constexpr int kMaxScreenSide = 4096;
std::optional<std::pair<int, int>> ParseScreenSize(std::string_view text);

}  // namespace tw
