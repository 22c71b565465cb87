#include "catalogue/save_file_store.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/storage/damaged_copies.h"
#include "platform/storage/files.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

// Warnings name the first few repairs; a file with thousands of bad entries says how many.
constexpr std::size_t kRepairsNamed = 20;

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

}  // namespace

SaveFileStore::SaveFileStore(fs::path folder, std::string saveName, std::string tempSaveName, Log& log,
                             FileWriter* writer)
    : folder_(std::move(folder)),
      savePath_(folder_ / saveName),
      tempSavePath_(folder_ / tempSaveName),
      log_(log),
      writer_(writer ? writer : &ownWriter_) {}

SaveFileReading SaveFileStore::Read(const fs::path& file) const {
    SaveFileReading reading;
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (!error && size > kMaxFileBytes) {
        reading.problem = "it is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        return reading;
    }
    std::string why;
    const auto text = ReadFileText(file, &why);
    if (!text) {
        reading.problem = "the file cannot be read: " + why;
        return reading;
    }
    return ReadSaveFileText(*text);
}

void SaveFileStore::ReportRepairs(const fs::path& file, const SaveFileReading& reading) const {
    const std::size_t named = std::min(reading.repairs.size(), kRepairsNamed);
    for (std::size_t i = 0; i < named; ++i)
        log_.Warning("The save file " + file.filename().string() + ": " + reading.repairs[i]);
    if (reading.repairs.size() > named)
        log_.Warning("The save file " + file.filename().string() + ": " +
                     std::to_string(reading.repairs.size() - named) + " more problems like these");
}

void SaveFileStore::KeepAside(const fs::path& file, const std::string& problem) {
    if (const auto aside = MoveDamagedAside(file)) {
        log_.Warning("The save file " + file.filename().string() + " is damaged (" + problem + "); kept as " +
                     aside->filename().string() + " and not loaded");
        return;
    }
    outcome_->damagedFileInPlace = true;
    log_.Warning("The save file " + file.filename().string() + " is damaged (" + problem +
                 ") and cannot be renamed; it is left in place and the game will not save over it");
}

// Atomic writes that were cut short leave their hidden temporaries ("." + name + ".tmp-...").
void SaveFileStore::RemoveLeftoverTemporaries() const {
    const std::string savePrefix = "." + savePath_.filename().string() + ".tmp-";
    const std::string tempPrefix = "." + tempSavePath_.filename().string() + ".tmp-";
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(savePrefix, 0) == 0 || name.rfind(tempPrefix, 0) == 0) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

SaveFileStore::LoadResult SaveFileStore::Load() {
    writer_->Flush();  // a save of the scene before may still be on its way
    LoadResult result;
    RemoveLeftoverTemporaries();

    const bool saveExists = Exists(savePath_);
    SaveFileReading save = saveExists ? Read(savePath_) : SaveFileReading{};
    if (save.clean()) {
        // Written atomically, a save that reads cleanly is the newest: a backup beside it is
        // the older file of a write that was cut short just before its last step. A backup
        // that does not even read is kept, as every damaged file is.
        if (Exists(tempSavePath_)) {
            const SaveFileReading backup = Read(tempSavePath_);
            std::error_code error;
            if (!backup.save)
                KeepAside(tempSavePath_, backup.problem);
            else if (fs::remove(tempSavePath_, error))
                log_.Info("Removed the older backup " + tempSavePath_.filename().string());
        }
        result.save = std::move(save.save);
        return result;
    }

    if (Exists(tempSavePath_)) {
        SaveFileReading backup = Read(tempSavePath_);
        if (backup.save && (!save.save || backup.clean())) {
            if (saveExists) KeepAside(savePath_, save.save ? save.repairs.front() : save.problem);
            if (!outcome_->damagedFileInPlace) {
                if (!MayReplace(savePath_) || std::rename(tempSavePath_.c_str(), savePath_.c_str()) != 0)
                    log_.Warning("The backup " + tempSavePath_.filename().string() +
                                 " could not be restored; loaded as it is");
                // Two names of one file rename to nothing.
                std::error_code error;
                fs::remove(tempSavePath_, error);
            }
            ReportRepairs(savePath_, backup);
            keepBeforeWrite_ = !backup.repairs.empty();
            result.save = std::move(backup.save);
            result.restoredBackup = true;
            result.keptDamagedFile = saveExists;
            return result;
        }
        KeepAside(tempSavePath_, backup.save ? backup.repairs.front() : backup.problem);
        result.keptDamagedFile = true;
    }

    if (!saveExists) return result;
    if (!save.save) {
        KeepAside(savePath_, save.problem);
        result.keptDamagedFile = true;
        return result;
    }
    ReportRepairs(savePath_, save);
    keepBeforeWrite_ = true;
    result.save = std::move(save.save);
    return result;
}

bool SaveFileStore::Write(std::string_view text) {
    if (outcome_->damagedFileInPlace || *keptInPlace_) return false;
    // The autosave asks every few seconds; most of the time nothing has changed.
    if (outcome_->lastWriteSucceeded && written_ && *written_ == text) return true;
    written_ = std::string(text);
    const bool keepCopy = std::exchange(keepBeforeWrite_, false);
    writer_->Post(
        [savePath = savePath_, tempSavePath = tempSavePath_, text = *written_, keepCopy,
         keptInPlace = keptInPlace_](FileWriter::Report& report) {
            // A write asked for before an earlier one found the file must stay is not made.
            report.written = !*keptInPlace && WriteSteps(savePath, tempSavePath, text, keepCopy, *keptInPlace, report);
        },
        [outcome = outcome_, keptInPlace = keptInPlace_, &log = log_](const FileWriter::Report& report) {
            // A folder that stays unwritable would say so every few seconds; once is enough.
            if (report.written || outcome->lastWriteSucceeded) FileWriter::Say(log, report);
            outcome->lastWriteSucceeded = report.written;
            outcome->damagedFileInPlace = outcome->damagedFileInPlace || *keptInPlace;
        });
    return outcome_->lastWriteSucceeded;
}

// On the writer thread: the file as it was gets a second name first when it loaded only in
// part (its unread entries are not lost), the current save becomes the backup, the new text
// replaces the save, and the backup goes.
bool SaveFileStore::WriteSteps(const fs::path& savePath, const fs::path& tempSavePath, const std::string& text,
                               bool keepCopy, std::atomic<bool>& keptInPlace, FileWriter::Report& report) {
    if (keepCopy && Exists(savePath)) {
        if (const auto aside = KeepDamagedCopy(savePath)) {
            report.Warning("The save file loaded only in part; the original is kept as " + aside->filename().string());
        } else {
            report.Warning(
                "The save file loaded only in part and no copy of it could be kept; the game will not save over it");
            keptInPlace = true;
            return false;
        }
    }
    if (Exists(savePath)) MakeBackup(savePath, tempSavePath, report);
    std::string problem;
    const bool written = WriteFileAtomic(savePath, text, true, &problem);
    if (!written) report.Warning("Could not write the save file " + savePath.string() + ": " + problem);
    std::error_code error;
    fs::remove(tempSavePath, error);
    return written;
}

// The backup is a second name for the current file, made in one step; the save's atomic
// replacement then gives "savegame.save" a new file and leaves the backup's alone. Where
// links are not possible it is an atomic copy.
void SaveFileStore::MakeBackup(const fs::path& savePath, const fs::path& tempSavePath, FileWriter::Report& report) {
    std::error_code error;
    fs::remove(tempSavePath, error);
    if (::link(savePath.c_str(), tempSavePath.c_str()) == 0) return;
    // The copy needs no flush to the disk: a backup that did not reach it reads as damaged
    // and is set aside, and the save file itself is flushed.
    if (const auto current = ReadFileText(savePath); !current || !WriteFileAtomic(tempSavePath, *current, false))
        report.Warning("Could not write the backup " + tempSavePath.filename().string());
}

}  // namespace tw
