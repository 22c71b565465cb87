#pragma once
// "Export progress" and "Import progress" of the settings window. Export writes the whole
// progress to "Pictures/Twinkleling/Twinkleling-progress-<date>.tar" and says where. Import
// takes the newest such file in that folder, shows what it holds and, once the player
// confirms, leaves the game so that the files are replaced while nothing is running (see
// PendingProgressImport); the game then starts again on the new progress.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "gamefiles/progress_archive.h"
#include "platform/core/runtime.h"

namespace tw {

class Text;

// Handed from the running game to main(): the archive to put in place once the game has shut
// down and written its last save.
struct PendingProgressImport {
    std::optional<ProgressArchive> archive;
    std::filesystem::path file;
};

// Where the browser keeps its files the player cannot see: the export is handed over as a
// download (browser/pre.js), so its message names only the file, and the import asks the player
// for a file (a file picker) that comes back through ImportProgressFile.
struct BrowserProgressFiles {
    std::function<void()> chooseFile;  // empty: the desktop's folder
};

class ProgressTransfer : public ComponentOf<ProgressTransfer> {
public:
    static constexpr const char* kTypeName = "ProgressTransfer";
    static constexpr const char* kFilePrefix = "Twinkleling-progress-";

    static void RegisterOperations(OperationRegistry& r);
    void Fields(FieldVisitor& f) override;

    void ExportProgress();
    void ImportProgress();
    // Shows what the file holds and asks, or why it cannot be imported.
    void ImportProgressFile(const std::filesystem::path& file);
    // Says why the file named `name` cannot be imported; nothing changes.
    void RefuseProgressFile(const std::string& name, const std::string& error);
    void ConfirmImport();

    Ref<SceneObject> window;         // the message window
    Ref<Text> message;
    Ref<SceneObject> choice;    // "Replace" and "Cancel", while an import waits for the player's word
    Ref<SceneObject> okButton;  // closes a message
    std::string lastFile;            // the file written or read last

    // "Pictures/Twinkleling": where the export goes and the import looks.
    std::filesystem::path Folder() const;

private:
    void Show(const std::string& text, bool askToConfirm);
    std::optional<ProgressArchive> waiting_;
};

}  // namespace tw
