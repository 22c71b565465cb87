/*
 * Keeps a packed array whose owners store their own index; an entry counts as theirs only if it
 * points back at that very variable.
 */
#include "platform/render/raycast_targets.h"

#include "platform/core/component.h"

namespace tw {

bool RaycastTargets::Holds(const int& slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < entries_.size() &&
           entries_[static_cast<std::size_t>(slot)].slot == &slot;
}

void RaycastTargets::Add(Drawable& drawable, Component& owner, int& slot) {
    if (Holds(slot)) return;
    slot = static_cast<int>(entries_.size());
    entries_.push_back({&drawable, &owner, &owner.object(), &slot});
}

void RaycastTargets::Remove(int& slot) {
    if (!Holds(slot)) return;
    const auto index = static_cast<std::size_t>(slot);
    // The last entry fills the gap, and its owner's slot is updated to match.
    entries_[index] = entries_.back();
    *entries_[index].slot = slot;
    entries_.pop_back();
    slot = -1;
}

}  // namespace tw
