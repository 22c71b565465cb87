/*
 * Keeps the first unwritable folder in the application's state and warns once.
 */
#include "platform/core/unsaved_progress.h"

#include "platform/core/application.h"

namespace tw {

void ReportUnsavedProgress(Application& app, const std::filesystem::path& folder) {
    UnsavedProgress& unsaved = app.State<UnsavedProgress>();
    if (unsaved.reported()) return;
    // An empty path would leave reported() false, so "." stands in.
    unsaved.folder = folder.empty() ? std::filesystem::path(".") : folder;
    app.log().Warning("The folder " + unsaved.folder.string() + " cannot be written; progress is not being saved");
}

}  // namespace tw
