#pragma once
// "SaveGame/baby.save": the baby's file in its folder (its text is in baby_save.h).
#include <filesystem>
#include <optional>

#include "gamefiles/baby_save.h"
#include "platform/log/log.h"
#include "platform/storage/file_writer.h"

namespace tw {

class Application;

// The file in its folder. A file that does not read is kept aside as "baby.save.damaged-N"
// (a warning) and the load answers nullopt, so the first-run values apply.
class BabySaveStore {
public:
    static constexpr const char* kFileName = "baby.save";
    // `writer`: the thread the file is written on; none: written within Write.
    BabySaveStore(std::filesystem::path folder, Log& log, FileWriter* writer = nullptr);
    std::optional<BabySave> Load();
    // Hands the text to the writer; false when the file could not be written (known at once
    // only without the writer thread; the writer logs a failure itself).
    bool Write(const BabySave& save);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    Log& log_;
    FileWriter* writer_;
};

// The store of the application's "SaveGame" folder.
BabySaveStore BabySaveStoreOf(Application& app);

}  // namespace tw
