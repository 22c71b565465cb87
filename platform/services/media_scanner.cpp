/*
 * Appends the path to the application's MediaScanner state, duplicates included, without touching
 * the file.
 */
#include "platform/services/media_scanner.h"

#include "platform/core/application.h"

namespace tw {

void MediaScanner::ScanFile(Application& app, const std::string& path) {
    app.State<MediaScanner>().scanned.push_back(path);
}

}  // namespace tw
