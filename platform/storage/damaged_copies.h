#pragma once
// Damaged files are never written over: they are kept beside the original as
// "<name>.damaged-1", "<name>.damaged-2", ... so a player or a developer can still look at them.
#include <filesystem>
#include <optional>

namespace tw {

// "<file>.damaged-N" with the first N not yet taken; nullopt when a thousand are.
std::optional<std::filesystem::path> FreeDamagedName(const std::filesystem::path& file);

// Renames `file` to its next damaged name. nullopt (the file left in place) on failure.
std::optional<std::filesystem::path> MoveDamagedAside(const std::filesystem::path& file);

// Gives the current content of `file` its next damaged name and leaves `file` in place: a
// second name for it where the file system allows, an atomic copy otherwise.
std::optional<std::filesystem::path> KeepDamagedCopy(const std::filesystem::path& file);

}  // namespace tw
