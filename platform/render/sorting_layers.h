#pragma once
// Sorting layers by name, drawn in the order they are listed ("Default" first unless the
// game lists others before it). An unknown name draws as "Default".
#include <algorithm>
#include <string>
#include <vector>

namespace tw {

struct SortingLayers {
    std::vector<std::string> names{"Default"};

    void Add(std::string name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    int IndexOf(const std::string& name) const {
        auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end()) it = std::find(names.begin(), names.end(), std::string("Default"));
        return it == names.end() ? 0 : static_cast<int>(it - names.begin());
    }
};

}  // namespace tw
