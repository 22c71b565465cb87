#pragma once
// The enabled components of one kind, kept as they switch on and off, so systems need not
// search the whole tree for the few cameras or colliders of a scene. In the order they were
// switched on.
#include <algorithm>
#include <vector>

#include "platform/core/ref.h"

namespace tw {

template <class T>
class ComponentRegistry {
public:
    void Add(T* c) {
        Prune();
        if (std::none_of(items_.begin(), items_.end(), [&](const Ref<T>& r) { return r.get() == c; }))
            items_.emplace_back(c);
    }
    void Remove(T* c) {
        std::erase_if(items_, [&](const Ref<T>& r) { return !r || r.get() == c; });
    }
    // The live ones, enabled on active objects.
    std::vector<T*> Live() const {
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const auto& r : items_)
            if (T* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
        return out;
    }

private:
    void Prune() {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
    }
    std::vector<Ref<T>> items_;
};

}  // namespace tw
