#pragma once
// The files of the save game in their folder: "savegame.save" and its backup "temp.save".
// The backup appears in one step (a second name for the file, or an atomic copy) and the save
// is replaced atomically (written under another name, flushed, renamed), so a write cut short
// leaves whole files only, and a save that reads cleanly is always the newest. A file that
// does not read as a save is kept aside under a clear name instead of being overwritten; one
// that loaded only in part is kept the same way before the first write over it.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/save_file_reader.h"
#include "platform/log/log.h"
#include "platform/storage/file_writer.h"

namespace tw {

class SaveFileStore {
public:
    // No save of the game comes near this; a bigger file is kept aside unread.
    static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

    // `writer`: the thread the file is written on; none: written within Write.
    SaveFileStore(std::filesystem::path folder, std::string saveName, std::string tempSaveName, Log& log,
                  FileWriter* writer = nullptr);

    struct LoadResult {
        std::optional<Save> save;  // null: start a new game
        bool restoredBackup = false;
        bool keptDamagedFile = false;
    };

    // A save that reads cleanly wins and a leftover backup is removed. The backup is restored
    // when the save is missing, unreadable or damaged in part while the backup is whole. An
    // unreadable file is renamed to "<name>.damaged-N".
    LoadResult Load();

    // Copies the current save file to the backup, replaces the save file with `text`, then
    // removes the backup; on the writer, in the order asked. A text the file already holds is
    // not written again. False (the old file left as it was) when the last finished write
    // failed, or when a damaged file could not be set aside and would be lost.
    bool Write(std::string_view text);

    // False once a write failed, until one succeeds again.
    bool lastWriteSucceeded() const { return outcome_->lastWriteSucceeded; }

    const std::filesystem::path& savePath() const { return savePath_; }
    const std::filesystem::path& tempSavePath() const { return tempSavePath_; }

private:
    SaveFileReading Read(const std::filesystem::path& file) const;
    void KeepAside(const std::filesystem::path& file, const std::string& problem);
    void ReportRepairs(const std::filesystem::path& file, const SaveFileReading& reading) const;
    void RemoveLeftoverTemporaries() const;
    static bool WriteSteps(const std::filesystem::path& savePath, const std::filesystem::path& tempSavePath,
                           const std::string& text, bool keepCopy, std::atomic<bool>& keptInPlace,
                           FileWriter::Report& report);
    static void MakeBackup(const std::filesystem::path& savePath, const std::filesystem::path& tempSavePath,
                           FileWriter::Report& report);

    // What the finished writes left, updated on the main thread as their outcomes arrive.
    struct Outcome {
        bool damagedFileInPlace = false;
        bool lastWriteSucceeded = true;
    };

    std::filesystem::path folder_;
    std::filesystem::path savePath_;
    std::filesystem::path tempSavePath_;
    Log& log_;
    FileWriter ownWriter_{false};
    FileWriter* writer_;
    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
    // Set on the writer thread when a partly read file could not be copied aside: it is
    // never written over, by the writes already on their way either.
    std::shared_ptr<std::atomic<bool>> keptInPlace_ = std::make_shared<std::atomic<bool>>(false);
    bool keepBeforeWrite_ = false;        // the save on disk loaded only in part
    std::optional<std::string> written_;  // the text last handed to the writer
};

}  // namespace tw
