#pragma once
// File helpers every store uses: whole-file reads and atomic replacement.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Reads a whole file; nullopt when it is missing or unreadable.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

// Writes to a temporary file in the same folder, flushes it (fsync when `sync`), then renames
// it over `path`. Readers see either the old or the new content, never a mixture.
// Creates missing parent folders. Returns false (and leaves `path` untouched) on failure.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content, bool sync = true);

// Renames a file that cannot be read to the first free "<name>.damaged-N" beside it, so a
// fresh file can take its place without losing it. The new name; nullopt when no rename
// was possible (the file is then still where it was).
std::optional<std::filesystem::path> KeepDamagedFileAside(const std::filesystem::path& path);

}  // namespace tw
