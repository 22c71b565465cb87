#pragma once
// The pack's folder, and the only way from a file named in the index to a path on disk: the
// file must stay inside the folder, whatever "..", absolute paths or symbolic links say.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// A relative path that cannot climb out by its spelling: not empty, not absolute, no ".."
// part, no NUL. The index drops entries that fail this before anything is looked up.
bool IsPlainRelativePath(std::string_view file);

class PackFolder {
public:
    PackFolder() = default;
    explicit PackFolder(const std::filesystem::path& root);

    const std::filesystem::path& root() const { return root_; }
    // The real path of `file` inside the pack, links followed; nullopt (with the reason in
    // `error`) when it is not such a relative path or its real path leaves the folder.
    // Touches only the file system, so a loader thread may call it.
    std::optional<std::filesystem::path> Resolve(std::string_view file, std::string* error = nullptr) const;

private:
    std::filesystem::path root_;  // canonical; empty when the folder is unusable
};

}  // namespace tw
