/*
 * Holds an flock on a file in the data folder for as long as a FolderLock object owns its
 * descriptor. Take has three outcomes: an object with the lock, an object with descriptor -1 when
 * locking is not possible, and nullopt when another holder has it. Moves leave -1 behind, so the
 * emptied object's destructor does not drop the lock.
 */
#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace tw {

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder, Refused* refused) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / kFileName;
    // Close-on-exec matters because an flock is shared with inherited descriptors: a started
    // program could otherwise keep the lock after the game ends. The file is not truncated here,
    // as the holder's number must survive a refused attempt.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return FolderLock(-1);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The holder's process number, for the message a second game shows.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) == 0) {
            const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
            (void)written;  // only informative; the lock itself holds
        }
        return FolderLock(fd);
    }
    // Read errno before pread and close can change it.
    const bool busy = errno == EWOULDBLOCK;
    char holder[32] = {};
    const ssize_t got = ::pread(fd, holder, sizeof holder - 1, 0);
    ::close(fd);
    if (!busy) return FolderLock(-1);
    std::string pid = got > 0 ? std::string(holder, static_cast<std::size_t>(got)) : "";
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    if (refused)
        refused->message = "another game" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                           " is already running on the data folder " + folder.string();
    return std::nullopt;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace tw
