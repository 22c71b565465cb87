#pragma once
// The command line's --export and --import: all progress written to one file, or replaced
// by one, with the game not running.
#include <optional>
#include <ostream>
#include <string>

#include "app/command_line.h"
#include "gamefiles/progress_archive.h"

namespace tw {

// The exit status when the command line asked for one of them; nullopt otherwise.
std::optional<int> RunProgressCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

// Puts an archive the player confirmed in the game in place; false (with a message) if not.
bool ApplyPendingImport(const CommandLine& commandLine, const ProgressArchive& archive, std::ostream& err);

// The version progress files are stamped with, and the date they are made on.
std::string ProgressGameVersion(const AppOptions& options);
std::string ProgressDate(const AppOptions& options);

}  // namespace tw
