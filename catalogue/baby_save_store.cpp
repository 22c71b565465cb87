/*
 * Loads and writes the baby's file. Loading tells a missing file, which gives nullopt without a
 * warning, from one that does not read, which is renamed first so that the next write does not
 * replace it.
 */
#include "catalogue/baby_save_store.h"

#include <cstdio>
#include <system_error>

#include "platform/core/application.h"
#include "platform/storage/files.h"

namespace fs = std::filesystem;

namespace tw {

BabySaveStore::BabySaveStore(fs::path folder, Log& log) : path_(std::move(folder) / kFileName), log_(log) {}

std::optional<BabySave> BabySaveStore::Load() {
    std::error_code error;
    if (!fs::exists(path_, error)) return std::nullopt;
    std::string problem = "the file cannot be read";
    std::optional<BabySave> save;
    // The size is tested before the file is read into memory. When file_size fails it returns the
    // largest value, so the comparison fails as well.
    if (fs::is_regular_file(path_, error) && fs::file_size(path_, error) <= kMaxBabySaveBytes && !error) {
        if (const auto text = ReadFileText(path_)) save = ParseBabySave(*text, &problem);
    } else {
        problem = "not a small file";
    }
    if (save) return save;
    // Takes the first free number: with ".damaged-1" present, the file becomes ".damaged-2".
    // Earlier damaged files are therefore kept.
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = path_;
        aside += ".damaged-" + std::to_string(n);
        if (fs::exists(aside, error)) continue;
        if (std::rename(path_.c_str(), aside.c_str()) == 0) {
            log_.Warning("The baby's file " + std::string(kFileName) + " is damaged (" + problem + "); kept as " +
                         aside.filename().string() + " and a new baby starts");
            return std::nullopt;
        }
        // A failed rename is not tried again under another number.
        break;
    }
    log_.Warning("The baby's file " + std::string(kFileName) + " is damaged (" + problem +
                 ") and cannot be renamed; a new baby starts");
    return std::nullopt;
}

bool BabySaveStore::Write(const BabySave& save) {
    if (WriteFileAtomic(path_, BabySaveToText(save))) return true;
    log_.Warning("Could not write " + path_.string());
    return false;
}

BabySaveStore BabySaveStoreOf(Application& app) {
    return BabySaveStore(app.options().paths.persistentData / "SaveGame", app.log());
}

}  // namespace tw
