/*
 * Loads and saves the baby's file, preferring a fresh start to a failed load. Load first waits for
 * writes still queued, then parses the file and reports anything lost through the log. Write turns
 * the save into text at once and leaves the disk work to the writer thread when there is one. Both
 * work on the single path fixed at construction.
 */
#include "gamefiles/baby_save_store.h"

#include <string>
#include <system_error>
#include <vector>

#include "platform/core/application.h"
#include "platform/storage/damaged_copies.h"
#include "platform/storage/files.h"

namespace fs = std::filesystem;

namespace tw {

// The log and the writer are borrowed, so both must outlive the store.
BabySaveStore::BabySaveStore(fs::path folder, Log& log, FileWriter* writer)
    : path_(std::move(folder) / kFileName), log_(log), writer_(writer) {}

std::optional<BabySave> BabySaveStore::Load() {
    if (writer_) writer_->Flush();  // the last visit's save may still be on its way
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as present and is treated as
    // damaged below, not as a first run.
    if (!fs::exists(fs::symlink_status(path_, error))) return std::nullopt;
    std::string problem = "the file cannot be read";
    std::vector<std::string> repairs;
    std::optional<BabySave> save;
    // When file_size fails it returns the largest possible value, so the size limit also turns
    // that case away.
    if (fs::is_regular_file(path_, error) && fs::file_size(path_, error) <= kMaxBabySaveBytes && !error) {
        if (const auto text = ReadFileText(path_)) save = ParseBabySave(*text, &problem, &repairs);
    } else {
        problem = "not a small file";
    }
    const std::string name = kFileName;
    if (save) {
        if (repairs.empty()) return save;
        // What did not read is lost from the game, not from the disk.
        const auto copy = KeepDamagedCopy(path_);
        for (const std::string& repair : repairs) log_.Warning("The baby's file " + name + ": " + repair);
        log_.Warning("The baby's file " + name + " is damaged in part; " +
                     (copy ? "kept as " + copy->filename().string() : std::string("no copy could be kept")) +
                     ", the rest of the baby is back");
        return save;
    }
    if (const auto aside = MoveDamagedAside(path_)) {
        log_.Warning("The baby's file " + name + " is damaged (" + problem + "); kept as " +
                     aside->filename().string() + " and a new baby starts");
        return std::nullopt;
    }
    log_.Warning("The baby's file " + name + " is damaged (" + problem + ") and cannot be renamed; a new baby starts");
    return std::nullopt;
}

bool BabySaveStore::Write(const BabySave& save) {
    // The job owns copies of the path and the text, since it may run after this store and `save`
    // are gone.
    auto job = [path = path_, text = BabySaveToText(save)](FileWriter::Report& report) {
        std::string problem;
        report.written = WriteFileAtomic(path, text, true, &problem);
        if (!report.written) report.Warning("Could not write " + path.string() + ": " + problem);
    };
    if (writer_ && writer_->onThread()) {
        // The application's log outlives every write.
        writer_->Post(std::move(job),
                      [&log = log_](const FileWriter::Report& report) { FileWriter::Say(log, report); });
        return true;
    }
    FileWriter::Report report;
    job(report);
    FileWriter::Say(log_, report);
    return report.written;
}

BabySaveStore BabySaveStoreOf(Application& app) {
    return BabySaveStore(app.options().paths.persistentData / "SaveGame", app.log(), &app.writer());
}

}  // namespace tw
