#pragma once
// Every component type the application has seen attached, by name: what tests walk to check
// each type's field list, and what makes an instance of a type from its name.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace tw {

class ComponentTypes {
public:
    void Add(const ComponentType& type) { types_.try_emplace(std::string(type.name), &type); }
    const ComponentType* Find(std::string_view name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : it->second;
    }
    // In name order.
    std::vector<const ComponentType*> all() const {
        std::vector<const ComponentType*> out;
        for (const auto& [name, type] : types_) out.push_back(type);
        return out;
    }

private:
    std::map<std::string, const ComponentType*, std::less<>> types_;
};

}  // namespace tw
