#pragma once
// Which folder the game could not write, so the player can be told once per start that
// progress is not being kept. The writers report here; the shell shows the notice.
#include <filesystem>

namespace tw {

class Application;

struct UnsavedProgress {
    std::filesystem::path folder;  // empty until a write fails
    bool reported() const { return !folder.empty(); }
};

// Records the first folder of a run that could not be written, with a warning; later
// reports are quiet (the writer logs each failure itself).
void ReportUnsavedProgress(Application& app, const std::filesystem::path& folder);

}  // namespace tw
