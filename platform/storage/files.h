#pragma once
// File helpers every store uses: whole-file reads and atomic replacement.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Opens a regular file for reading: never a FIFO (which would wait for a writer for ever), a
// device or a folder. A descriptor, or -1 with the reason in `problem` ("not a regular file").
int OpenRegularFile(const std::filesystem::path& path, std::string* problem = nullptr);

// Reads a whole regular file; nullopt when it is missing, unreadable or not a regular file
// (the reason in `problem`).
std::optional<std::string> ReadFileText(const std::filesystem::path& path, std::string* problem = nullptr);

// Whether a write may put a file at `path`: nothing is there yet, or a regular file is. A
// device, a FIFO, a folder or a link is never replaced; `problem` says which it is.
bool MayReplace(const std::filesystem::path& path, std::string* problem = nullptr);

// Writes to a temporary file in the same folder, flushes it (fsync when `sync`), then renames
// it over `path`. Readers see either the old or the new content, never a mixture.
// Creates missing parent folders. Returns false (and leaves `path` untouched) on failure, and
// when `path` is something other than a regular file (MayReplace), with the reason in `problem`.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content, bool sync = true,
                     std::string* problem = nullptr);

// Renames a file that cannot be read to the first free "<name>.damaged-N" beside it, so a
// fresh file can take its place without losing it. The new name; nullopt when no rename
// was possible (the file is then still where it was).
std::optional<std::filesystem::path> KeepDamagedFileAside(const std::filesystem::path& path);

}  // namespace tw
