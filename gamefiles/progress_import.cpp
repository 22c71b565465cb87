/*
 * Swaps the player's files for an archive's in steps that can be resumed. ImportProgress makes a
 * backup, stages the new files, writes the journal, and then has ApplyJournal do the moves.
 * FinishInterruptedImport calls the same ApplyJournal at a later start, so both routes end in the
 * same state. The journal stores entry names, not paths, and ProgressTarget and StagedPath work
 * out the places afresh each time.
 */
#include "gamefiles/progress_import.h"

#include <cstdio>
#include <set>

#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

constexpr const char* kJournalFile = "commit.json";

fs::path JournalPath(const Paths& paths) { return paths.persistentData / kImportStagingFolder / kJournalFile; }

// The staged copy of a target: the same place under its folder's ".import/".
fs::path StagedPath(const Paths& paths, const fs::path& target) {
    // A relative path starting with ".." lies outside that root, so the next one is tried. Staging
    // under the target's own root normally keeps both on one file system, which rename needs.
    for (const fs::path& root : {paths.persistentData, paths.config}) {
        const fs::path relative = target.lexically_relative(root);
        if (!relative.empty() && *relative.begin() != "..") return root / kImportStagingFolder / relative;
    }
    return {};
}

// The journal lives in the data folder's staging directory and goes with it, so call this only
// when the moves are complete or were never decided on.
void RemoveStaging(const Paths& paths) {
    std::error_code ignored;
    fs::remove_all(paths.persistentData / kImportStagingFolder, ignored);
    fs::remove_all(paths.config / kImportStagingFolder, ignored);
}

// Moves every staged file into place and removes the files the archive did not hold. Safe to
// run again after a kill: a file already moved has no staged copy left.
bool ApplyJournal(const Paths& paths, const Json& journal, std::string& error) {
    std::error_code ec;
    for (const Json& name : journal.value("replace", Json::array())) {
        if (!name.is_string()) continue;
        const fs::path target = ProgressTarget(paths, name.get<std::string>());
        const fs::path staged = StagedPath(paths, target);
        if (target.empty() || staged.empty() || !fs::exists(fs::symlink_status(staged, ec))) continue;
        fs::create_directories(target.parent_path(), ec);
        // rename replaces an existing target in one step, so a reader sees the old file or the new
        // one, never half of either.
        if (std::rename(staged.c_str(), target.c_str()) != 0) {
            error = "cannot put " + target.string() + " in place";
            return false;
        }
    }
    // Removal comes after all the moves, so a failed move returns before any old file is deleted.
    // A file that is already gone does no harm on a second run.
    for (const Json& name : journal.value("remove", Json::array())) {
        if (!name.is_string()) continue;
        const fs::path target = ProgressTarget(paths, name.get<std::string>());
        if (!target.empty()) fs::remove(target, ec);
    }
    return true;
}

}  // namespace

ImportResult ImportProgress(const Paths& paths, const ProgressArchive& archive, std::string_view gameVersion,
                            std::string_view date) {
    ImportResult result;
    RemoveStaging(paths);

    std::string error;
    const auto today = PackProgress(paths, gameVersion, date, error);
    const fs::path backup = paths.persistentData / kProgressBackupFolder /
                            ("progress-before-import-" + CompactProgressDate(date) + ".tar");
    // The backup must be on disk before anything else is written; without it the import stops
    // here.
    if (!today || !WriteFileAtomic(backup, *today)) {
        result.error = "today's progress could not be kept as a backup, so nothing was changed";
        return result;
    }

    Json replace = Json::array();
    std::set<std::string> incoming;
    for (const ArchiveEntry& file : archive.files) {
        const fs::path target = ProgressTarget(paths, file.name);
        const fs::path staged = StagedPath(paths, target);
        // Up to this point only staged copies exist, so dropping them undoes everything.
        if (target.empty() || staged.empty() || !WriteFileAtomic(staged, file.content)) {
            RemoveStaging(paths);
            result.error = "the progress could not be written, so nothing was changed";
            return result;
        }
        replace.push_back(file.name);
        incoming.insert(file.name);
    }
    Json remove = Json::array();
    // The staged files are already on disk but hidden from this listing by their dotted folder. If
    // today holds data/a and data/b and the archive only data/a, then data/a is replaced and
    // data/b removed.
    for (const ProgressFile& file : ListProgressFiles(paths)) {
        if (!incoming.count(file.entryName)) remove.push_back(file.entryName);
    }
    // The journal is the moment of decision: before it the old progress stands, after it the new.
    if (!WriteFileAtomic(JournalPath(paths), ToIndentedJson(Json{{"replace", replace}, {"remove", remove}}))) {
        RemoveStaging(paths);
        result.error = "the progress could not be written, so nothing was changed";
        return result;
    }
    if (!ApplyJournal(paths, Json{{"replace", replace}, {"remove", remove}}, error)) {
        // The journal stays: the next start finishes the moves.
        result.error = error;
        return result;
    }
    RemoveStaging(paths);
    result.done = true;
    result.backupFile = backup;
    return result;
}

void FinishInterruptedImport(const Paths& paths, Log& log) {
    std::error_code ec;
    const fs::path journalPath = JournalPath(paths);
    // The journal's presence decides the direction: with it the import is completed, without it
    // the staged files are discarded.
    if (fs::exists(fs::symlink_status(journalPath, ec))) {
        const auto text = ReadFileText(journalPath);
        const auto journal = text ? ParseJson(*text) : std::nullopt;
        std::string error;
        if (journal && journal->is_object() && ApplyJournal(paths, *journal, error)) {
            log.Info("Progress import: finished the moves an earlier start left");
        } else {
            log.Warning("Progress import: the journal of an interrupted import could not be followed; " + error);
            return;  // keep everything as it is for a later start
        }
    } else if (fs::exists(fs::symlink_status(paths.persistentData / kImportStagingFolder, ec)) ||
               fs::exists(fs::symlink_status(paths.config / kImportStagingFolder, ec))) {
        log.Info("Progress import: an interrupted import was dropped; the progress is as it was");
    }
    RemoveStaging(paths);
}

}  // namespace tw
