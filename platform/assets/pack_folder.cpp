/*
 * Maps a file name from the index to a real path in two checks: the spelling, without touching the
 * disk, then the resolved path against the root. The second compares part by part, so the root
 * must be canonical too.
 */
#include "platform/assets/pack_folder.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace tw {

namespace {

// Compares whole parts, not characters: "/pack2/a" is not inside "/pack". The folder itself does
// not count as inside, since a part must be left over.
bool IsInside(const fs::path& path, const fs::path& folder) {
    auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return f == folder.end() && p != path.end();
}

}  // namespace

bool IsPlainRelativePath(std::string_view file) {
    if (file.empty() || file.front() == '/' || file.find('\0') != std::string_view::npos) return false;
    while (!file.empty()) {
        const auto slash = file.find('/');
        // Only a whole part counts: "a/../b" is refused, "a..b/c" passes.
        if (file.substr(0, slash) == "..") return false;
        if (slash == std::string_view::npos) break;
        file.remove_prefix(slash + 1);
    }
    return true;
}

PackFolder::PackFolder(const fs::path& root) {
    std::error_code error;
    fs::path real = fs::canonical(root, error);
    if (!error && fs::is_directory(real, error)) root_ = std::move(real);
}

std::optional<fs::path> PackFolder::Resolve(std::string_view file, std::string* error) const {
    auto fail = [&](std::string reason) -> std::optional<fs::path> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (root_.empty()) return fail("the pack folder is missing");
    if (!IsPlainRelativePath(file)) return fail("not a path inside the pack");
    std::error_code ec;
    // Follows every link that exists, so a link pointing out of the pack is caught here.
    fs::path real = fs::weakly_canonical(root_ / fs::path(file), ec);
    if (ec) return fail(ec.message());
    if (!IsInside(real, root_)) return fail("leaves the pack folder");
    return real;
}

}  // namespace tw
