/*
 * Exports the progress as an archive file and imports one in two steps. ImportProgress finds a
 * file or opens the browser's picker; ImportProgressFile reads it into `waiting_` and shows a
 * summary with a question. ConfirmImport then hands the archive to PendingProgressImport and asks
 * the game to quit, so the import methods here replace no progress themselves. All outcomes are
 * told through the one window that Show fills.
 */
#include "shell/progress_transfer.h"

#include <algorithm>

#include "catalogue/save_script.h"
#include "gamefiles/progress_summary.h"
#include "localisation/scene_texts.h"
#include "platform/core/application.h"
#include "platform/services/app_info.h"
#include "platform/storage/file_writer.h"
#include "platform/storage/files.h"
#include "platform/time/local_clock.h"
#include "platform/ui/text.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

// "{0}" ... in a translated text replaced by the values, in order.
std::string Filled(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted value, so a value that itself contains the mark
        // cannot make this loop endless.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size()))
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

// The newest progress file of the folder, by name (the names carry the date).
std::optional<fs::path> NewestProgressFile(const fs::path& folder) {
    std::optional<fs::path> newest;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty listing instead of an
    // exception, and the result is then empty.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // `rfind` from position 0 can match only at the start of the name.
        if (name.rfind(ProgressTransfer::kFilePrefix, 0) != 0 || entry.path().extension() != ".tar") continue;
        if (!entry.is_regular_file(error)) continue;
        if (!newest || name > newest->filename().string()) newest = entry.path();
    }
    return newest;
}

}  // namespace

void ProgressTransfer::RegisterOperations(OperationRegistry& r) {
    r.Add("ExportProgress", &ProgressTransfer::ExportProgress);
    r.Add("ImportProgress", &ProgressTransfer::ImportProgress);
    r.Add("ConfirmImport", &ProgressTransfer::ConfirmImport);
}

void ProgressTransfer::Fields(FieldVisitor& f) {
    TW_FIELDS(f, window, message, choice, okButton, lastFile);
    f.Hidden(waiting_);
}

fs::path ProgressTransfer::Folder() const { return app().options().paths.pictures / "Twinkleling"; }

void ProgressTransfer::ExportProgress() {
    Application& app = this->app();
    // What is on screen now, not what the last periodic save held.
    if (auto* saveScript = app.FindObjectOfType<SaveScript>(true)) saveScript->SaveGameData();
    // The archive is packed from the paths, so the preferences are saved and waiting writes
    // flushed before PackProgress runs.
    app.prefs().Save();
    app.writer().Flush();
    const std::string date = FormatIsoLocalTime(app.localClock().Now());
    std::string error;
    const auto bytes = PackProgress(app.options().paths, AppInfo::Version(app), date, error);
    fs::path file = Folder() / (std::string(kFilePrefix) + CompactProgressDate(date) + ".tar");
    std::error_code ec;
    // A taken name is not overwritten: the second export with the same date text gets "-2", the
    // next "-3". `symlink_status` does not follow links, so a link whose target is gone also
    // counts as taken.
    for (int n = 2; fs::exists(fs::symlink_status(file, ec)); ++n)
        file = Folder() / (std::string(kFilePrefix) + CompactProgressDate(date) + "-" + std::to_string(n) + ".tar");
    // Failed packing and failed writing end in the same message; `error` is handed only to the
    // packing, so a failed write may log just the path.
    if (!bytes || !WriteFileAtomic(file, *bytes)) {
        app.log().Warning("Progress export: could not write " + file.string() + (error.empty() ? "" : ": " + error));
        Show(SceneText(app, "progressNotExported_TEXT"), false);
        return;
    }
    lastFile = file.string();
    app.log().Info("Progress export: " + lastFile);
    const bool download = static_cast<bool>(app.State<BrowserProgressFiles>().chooseFile);
    Show(Filled(SceneText(app, "progressExported_TEXT"), {download ? file.filename().string() : lastFile}), false);
}

void ProgressTransfer::ImportProgress() {
    Application& app = this->app();
    // Drops an archive from an earlier question first, so that it cannot be confirmed if this
    // attempt finds no file.
    waiting_.reset();
    if (const auto& choose = app.State<BrowserProgressFiles>().chooseFile) {
        // Returns with nothing waiting; the chosen file arrives later through ImportProgressFile.
        choose();
        return;
    }
    const auto file = NewestProgressFile(Folder());
    if (!file) {
        Show(Filled(SceneText(app, "noProgressFile_TEXT"), {Folder().string()}), false);
        return;
    }
    ImportProgressFile(*file);
}

void ProgressTransfer::ImportProgressFile(const fs::path& file) {
    Application& app = this->app();
    waiting_.reset();
    lastFile = file.string();
    std::string error;
    waiting_ = ReadProgressFile(file, AppInfo::Version(app), error);
    if (!waiting_) {
        RefuseProgressFile(file.filename().string(), error);
        return;
    }
    const ProgressSummary summary = SummariseProgress(*waiting_);
    // A missing baby and a baby without a name both show as "-".
    const std::string baby = summary.hasBaby ? (summary.babyName.empty() ? "-" : summary.babyName) : "-";
    // The order fixes the marks in the translated text: {0} coins, {1} looks, {2} scenes, {3}
    // pictures, {4} baby, {5} date.
    Show(Filled(SceneText(app, "replaceProgress_TEXT"),
                {std::to_string(summary.coins.value_or(0)), std::to_string(summary.looks),
                 std::to_string(summary.scenes), std::to_string(summary.pictures), baby, summary.date}),
         true);
}

void ProgressTransfer::RefuseProgressFile(const std::string& name, const std::string& error) {
    waiting_.reset();
    app().log().Warning("Progress import: " + name + " refused: " + error);
    Show(Filled(SceneText(app(), "progressNotImported_TEXT"), {name, error}), false);
}

void ProgressTransfer::ConfirmImport() {
    // Without an archive that was read successfully, confirming does nothing.
    if (!waiting_) return;
    Application& app = this->app();
    auto& pending = app.State<PendingProgressImport>();
    pending.archive = std::move(waiting_);
    pending.file = lastFile;
    // Moving from an optional leaves it holding a moved-from value; only the reset makes it empty
    // again.
    waiting_.reset();
    app.log().Info("Progress import: " + lastFile + " replaces the progress when the game has closed");
    app.RequestQuit();
}

// Shows either the choice or the OK button, never both, and opens the window last, when its
// content is set.
void ProgressTransfer::Show(const std::string& text, bool askToConfirm) {
    if (message) message->text = text;
    if (choice) choice->SetActive(askToConfirm);
    if (okButton) okButton->SetActive(!askToConfirm);
    if (window) window->SetActive(true);
}

}  // namespace tw
