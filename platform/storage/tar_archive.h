#pragma once
// A plain ustar archive of regular files, held in memory: what the progress export writes and
// the import reads. The reader takes outside files, so it refuses anything but regular files
// with relative names inside the archive (no "..", no absolute names, no links or devices).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct ArchiveEntry {
    std::string name;  // "data/SaveGame/savegame.save": '/'-separated, relative
    std::string content;
};

struct ArchiveLimits {
    std::size_t maxEntries = 20000;
    std::size_t maxTotalBytes = 512u << 20;
};

// A name an archive entry may have: relative, '/'-separated, no empty, "." or ".." part, no
// backslash or control character, at most 100 bytes (the ustar name field, no prefix).
bool IsSafeArchiveName(std::string_view name);

// The archive's bytes; entries whose names are not safe are left out.
std::string WriteTarArchive(const std::vector<ArchiveEntry>& entries);

// The entries in their order; nullopt with `error` for a damaged or truncated archive, an entry
// that is not a regular file, an unsafe or repeated name, or one past the limits.
std::optional<std::vector<ArchiveEntry>> ReadTarArchive(std::string_view bytes, std::string& error,
                                                        const ArchiveLimits& limits = {});

}  // namespace tw
