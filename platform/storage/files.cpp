#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <system_error>
#include <thread>

namespace tw {

namespace {

// Opens a new file with a name no one else uses, beside `target` so that the final rename
// stays within one file system. O_EXCL makes the name safe; the process, thread and time
// only make a clash unlikely. Returns -1 when no such file can be made.
int CreateUniqueTemp(const std::filesystem::path& target, std::filesystem::path& tempPath) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::ostringstream name;
        name << '.' << target.filename().string() << ".tmp-" << ::getpid() << '-' << std::hex
             << (static_cast<std::uint64_t>(now) ^ thread) << '-' << attempt;
        tempPath = target.parent_path() / name.str();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the new content
// is in place by then, so that is not a failed write.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& path, std::string* problem) {
    // Non-blocking, so that opening a FIFO does not wait for a writer; then only a regular
    // file is kept.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (problem) *problem = errno == ENOENT ? "missing" : std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (problem) *problem = "not a regular file";
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::optional<std::string> ReadFileText(const std::filesystem::path& path, std::string* problem) {
    const int fd = OpenRegularFile(path, problem);
    if (fd < 0) return std::nullopt;
    std::string content;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            if (problem) *problem = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

bool MayReplace(const std::filesystem::path& path, std::string* problem) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    if (S_ISREG(info.st_mode)) return true;
    if (problem)
        *problem = "\"" + path.string() + "\" is " +
                   (S_ISDIR(info.st_mode)                            ? "a folder"
                    : S_ISLNK(info.st_mode)                          ? "a link"
                    : S_ISFIFO(info.st_mode)                         ? "a FIFO"
                    : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "a device"
                                                                     : "not a regular file") +
                   ", not a file the game replaces";
    return false;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content, bool sync, std::string* problem) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) {
        if (problem) *problem = "cannot make the folder " + folder.string() + ": " + error.message();
        return false;
    }
    if (!MayReplace(path, problem)) return false;

    std::filesystem::path tempPath;
    const int fd = CreateUniqueTemp(path, tempPath);
    if (fd < 0) {
        if (problem) *problem = "cannot write in " + folder.string() + ": " + std::strerror(errno);
        return false;
    }

    bool ok = WriteAll(fd, content);
    if (ok && sync) ok = ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    // Checked again just before the rename: what stands at the name now is what it replaces.
    if (ok) ok = MayReplace(path, problem) && ::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        if (problem && problem->empty()) *problem = "cannot write " + path.string() + ": " + std::strerror(errno);
        ::unlink(tempPath.c_str());
        return false;
    }
    if (sync) SyncFolder(folder);
    return true;
}

std::optional<std::filesystem::path> KeepDamagedFileAside(const std::filesystem::path& path) {
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = path;
        aside += ".damaged-" + std::to_string(n);
        std::error_code error;
        if (std::filesystem::exists(aside, error) || error) continue;
        // link + unlink never replaces a file that appeared under the new name meanwhile;
        // where links are not possible a rename does.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace tw
