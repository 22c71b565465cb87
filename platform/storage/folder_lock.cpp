#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace tw {

namespace {

// The lock file, never through a link: a link planted in a copied folder would otherwise lead
// the game to write into whatever it points at. A link under the lock's name is the game's own
// name in the game's own folder, so it is removed and a plain file made in its place.
int OpenLockFile(const std::filesystem::path& file) {
    constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(file.c_str(), kFlags, 0644);
    if (fd < 0 && errno == ELOOP && ::unlink(file.c_str()) == 0) fd = ::open(file.c_str(), kFlags | O_EXCL, 0644);
    return fd;
}

// Only a plain file of one name is the game's own to rewrite; another name of the same file
// (a hard link) may be anything of the player's.
bool OwnPlainFile(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
}

}  // namespace

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder, Refused* refused,
                                           const std::string& whatFolder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / kFileName;
    const int fd = OpenLockFile(file);
    if (fd < 0) return FolderLock(-1);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The holder's process number, for the message a second game shows.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (OwnPlainFile(fd) && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size())) {
            const int cut = ::ftruncate(fd, static_cast<off_t>(pid.size()));
            (void)cut;  // only informative; the lock itself holds
        }
        return FolderLock(fd);
    }
    const bool busy = errno == EWOULDBLOCK;
    char holder[32] = {};
    const ssize_t got = OwnPlainFile(fd) ? ::pread(fd, holder, sizeof holder - 1, 0) : 0;
    ::close(fd);
    if (!busy) return FolderLock(-1);
    std::string pid = got > 0 ? std::string(holder, static_cast<std::size_t>(got)) : "";
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    if (pid.find_first_not_of("0123456789") != std::string::npos) pid.clear();
    if (refused)
        refused->message = "another game" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                           " is already running on the " + whatFolder + " " + folder.string();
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
