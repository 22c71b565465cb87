#pragma once
// Replacing today's progress with an archive's, all or nothing. Today's is first packed into
// "Backups/progress-before-import-<date>.tar" in the data folder; the archive's files are
// written beside their places ("<folder>/.import/"), then a journal names every file to move
// in and every file to remove, and only then are they moved. A start that finds a journal
// finishes the moves; one that finds staged files without a journal throws them away. Either
// way a kill leaves the old progress or the new one whole.
#include <filesystem>
#include <string>
#include <string_view>

#include "gamefiles/progress_archive.h"
#include "platform/log/log.h"

namespace tw {

struct ImportResult {
    bool done = false;
    std::string error;                // for the player, when not done
    std::filesystem::path backupFile;  // today's progress as it was
};

// The game must not be running on these folders (the caller holds their locks).
ImportResult ImportProgress(const Paths& paths, const ProgressArchive& archive, std::string_view gameVersion,
                            std::string_view date);

// Run at every start, before anything reads the folders.
void FinishInterruptedImport(const Paths& paths, Log& log);

}  // namespace tw
