#pragma once
// The files of the save game in their folder: "savegame.save" and its backup "temp.save".
// The backup appears in one step (a second name for the file, or an atomic copy) and the save
// is replaced atomically (written under another name, flushed, renamed), so a write cut short
// leaves whole files only. A file that does not read as a save is kept aside under a clear
// name instead of being overwritten.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/save_file_reader.h"
#include "platform/log/log.h"

namespace tw {

class SaveFileStore {
public:
    SaveFileStore(std::filesystem::path folder, std::string saveName, std::string tempSaveName, Log& log);

    struct LoadResult {
        std::optional<Save> save;  // null: start a new game
        bool restoredBackup = false;
        bool keptDamagedFile = false;
    };

    // A backup left by a write that was cut short is restored over the save file first. A
    // damaged file is renamed to "<name>.damaged-N"; a damaged save file falls back to a
    // good backup when there is one.
    LoadResult Load();

    // Copies the current save file to the backup, replaces the save file with `text`, then
    // removes the backup. False (the old file left as it was) when the file cannot be
    // written, or when a damaged file could not be set aside and would be lost.
    bool Write(std::string_view text);

    const std::filesystem::path& savePath() const { return savePath_; }
    const std::filesystem::path& tempSavePath() const { return tempSavePath_; }

private:
    std::optional<Save> ReadValid(const std::filesystem::path& file, std::string* problem) const;
    void KeepAside(const std::filesystem::path& file, const std::string& problem);
    void RemoveLeftoverTemporaries() const;
    void MakeBackup() const;

    std::filesystem::path folder_;
    std::filesystem::path savePath_;
    std::filesystem::path tempSavePath_;
    Log& log_;
    bool damagedFileInPlace_ = false;
};

}  // namespace tw
