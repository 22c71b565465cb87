#pragma once
// Every component type the application has seen attached, by name: what the field-list
// checks walk, making an instance of each type.
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace tw {

class ComponentTypes {
public:
    void Add(const ComponentType& type) { types_.try_emplace(std::string(type.name), &type); }
    // In name order.
    std::vector<const ComponentType*> all() const {
        std::vector<const ComponentType*> out;
        for (const auto& [name, type] : types_) out.push_back(type);
        return out;
    }

private:
    std::map<std::string, const ComponentType*> types_;
};

}  // namespace tw
