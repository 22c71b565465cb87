/*
 * Gives damaged files a free numbered name beside the original, either by moving them or by
 * keeping a second copy.
 */
#include "platform/storage/damaged_copies.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "platform/storage/files.h"

namespace fs = std::filesystem;

namespace tw {

std::optional<fs::path> FreeDamagedName(const fs::path& file) {
    std::error_code error;
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = file;
        aside += ".damaged-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(aside, error))) return aside;
    }
    return std::nullopt;
}

std::optional<fs::path> MoveDamagedAside(const fs::path& file) {
    const auto aside = FreeDamagedName(file);
    // rename would silently replace an existing target, hence the search for a free name first.
    if (!aside || std::rename(file.c_str(), aside->c_str()) != 0) return std::nullopt;
    return aside;
}

std::optional<fs::path> KeepDamagedCopy(const fs::path& file) {
    const auto aside = FreeDamagedName(file);
    if (!aside) return std::nullopt;
    // The link shares the file's content, so it keeps the old bytes when WriteFileAtomic later
    // renames a new file over the original.
    if (::link(file.c_str(), aside->c_str()) == 0) return aside;
    const auto text = ReadFileText(file);
    if (text && WriteFileAtomic(*aside, *text)) return aside;
    return std::nullopt;
}

}  // namespace tw
