#pragma once
// Sorted names of a folder's entries: shows leftovers such as temporary files.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tw::testing {

inline std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tw::testing
