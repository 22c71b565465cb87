#include "catalogue/save_file_store.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "catalogue/save_file_reader.h"
#include "platform/storage/files.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

}  // namespace

SaveFileStore::SaveFileStore(fs::path folder, std::string saveName, std::string tempSaveName, Log& log)
    : folder_(std::move(folder)),
      savePath_(folder_ / saveName),
      tempSavePath_(folder_ / tempSaveName),
      log_(log) {}

std::optional<Save> SaveFileStore::ReadValid(const fs::path& file, std::string* problem) const {
    const auto text = ReadFileText(file);
    if (!text) {
        if (problem) *problem = "the file cannot be read";
        return std::nullopt;
    }
    return ParseSaveFile(*text, problem);
}

void SaveFileStore::KeepAside(const fs::path& file, const std::string& problem) {
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = file;
        aside += ".damaged-" + std::to_string(n);
        if (Exists(aside)) continue;
        if (std::rename(file.c_str(), aside.c_str()) == 0) {
            log_.Warning("The save file " + file.filename().string() + " is damaged (" + problem + "); kept as " +
                         aside.filename().string() + " and not loaded");
            return;
        }
        break;
    }
    damagedFileInPlace_ = true;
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
    LoadResult result;
    RemoveLeftoverTemporaries();

    if (Exists(tempSavePath_)) {
        std::string problem;
        if (auto backup = ReadValid(tempSavePath_, &problem)) {
            // The previous write was cut short: the backup wins over whatever the save holds.
            std::string saveProblem;
            if (Exists(savePath_) && !ReadValid(savePath_, &saveProblem)) KeepAside(savePath_, saveProblem);
            if (!damagedFileInPlace_) {
                if (std::rename(tempSavePath_.c_str(), savePath_.c_str()) != 0)
                    log_.Warning("The backup " + tempSavePath_.filename().string() + " could not be restored; loaded as it is");
                // Two names of one file (cut short right after the backup) rename to nothing.
                std::error_code error;
                fs::remove(tempSavePath_, error);
            }
            result.save = std::move(backup);
            result.restoredBackup = true;
            return result;
        }
        KeepAside(tempSavePath_, problem);
        result.keptDamagedFile = true;
    }

    if (!Exists(savePath_)) return result;
    std::string problem;
    result.save = ReadValid(savePath_, &problem);
    if (!result.save) {
        KeepAside(savePath_, problem);
        result.keptDamagedFile = true;
    }
    return result;
}

bool SaveFileStore::Write(std::string_view text) {
    if (damagedFileInPlace_) return false;
    if (Exists(savePath_)) MakeBackup();
    const bool written = WriteFileAtomic(savePath_, text, true);
    if (!written) log_.Warning("Could not write the save file " + savePath_.string());
    std::error_code error;
    fs::remove(tempSavePath_, error);
    return written;
}

// The backup is a second name for the current file, made in one step; the save's atomic
// replacement then gives "savegame.save" a new file and leaves the backup's alone. Where
// links are not possible it is an atomic copy.
void SaveFileStore::MakeBackup() const {
    std::error_code error;
    fs::remove(tempSavePath_, error);
    if (::link(savePath_.c_str(), tempSavePath_.c_str()) == 0) return;
    // The copy needs no flush to the disk: a backup that did not reach it reads as damaged
    // and is set aside, and the save file itself is flushed.
    if (const auto current = ReadFileText(savePath_); !current || !WriteFileAtomic(tempSavePath_, *current, false))
        log_.Warning("Could not write the backup " + tempSavePath_.filename().string());
}

}  // namespace tw
