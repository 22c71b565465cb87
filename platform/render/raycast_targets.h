#pragma once
// The drawables that can stop a pointer, kept up to date as they are switched on and off, so
// finding what is under a pointer looks at these few rather than walking the whole tree.
#include <span>
#include <vector>

namespace tw {

class Component;
class Drawable;
class SceneObject;

class RaycastTargets {
public:
    struct Entry {
        Drawable* drawable;
        Component* owner;
        const SceneObject* object;  // the owner's object, kept here to spare a look-up
        int* slot;                  // the owner's record of where its entry is
    };

    // `slot` belongs to the owner and remembers its entry, for removal in constant time.
    // Adding twice keeps one entry; a slot copied from another owner is not trusted.
    void Add(Drawable& drawable, Component& owner, int& slot);
    void Remove(int& slot);
    std::span<const Entry> entries() const { return entries_; }

private:
    bool Holds(const int& slot) const;
    std::vector<Entry> entries_;
};

}  // namespace tw
