/*
 * Joins the persistent data path and the folder's name, touching no disk.
 */
#include "gamefiles/save_folder.h"

#include "platform/core/application.h"

namespace tw {

std::filesystem::path SaveFolder(const Application& app) {
    return app.options().paths.persistentData / kSaveFolderName;
}

}  // namespace tw
