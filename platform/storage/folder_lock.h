#pragma once
// One game per data folder, and per config folder: two games on the same files would each
// write over the other's progress. The lock is an flock on a file in the folder, so the
// system releases it when the game ends, however it ends.
#include <filesystem>
#include <optional>
#include <string>

namespace tw {

class FolderLock {
public:
    static constexpr const char* kFileName = "twinkleling.lock";

    struct Refused {
        std::string message;
    };
    // Takes the folder's lock, creating the folder when needed. Refused when another game
    // holds it; the message names the folder as `whatFolder`. A folder where no lock file can
    // be made (read-only) is not locked: nothing is written there anyway.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder, Refused* refused,
                                          const std::string& whatFolder = "data folder");

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool held() const { return fd_ >= 0; }

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace tw
