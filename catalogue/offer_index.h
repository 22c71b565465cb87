#pragma once
// Finds the first offer of a list with a given number without scanning the whole list: a
// category listing asks about a thousand numbers, and the offer lists hold a few hundred
// entries. The list stays the truth; the index follows it by its length, which is enough
// because offer lists only grow by appending (and a shorter list is indexed afresh).
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tw {

template <class Offer>
class FirstOfferIndex {
public:
    // The first offer in `list` with number `id` that `matches` accepts, or null.
    template <class Matches>
    const Offer* Find(const std::vector<Offer>& list, std::int32_t id, Matches matches) const {
        Follow(list);
        const auto found = positions_.find(id);
        if (found == positions_.end()) return nullptr;
        for (const std::uint32_t position : found->second) {
            const Offer& offer = list[position];
            if (offer.id == id && matches(offer)) return &offer;
        }
        return nullptr;
    }

private:
    void Follow(const std::vector<Offer>& list) const {
        if (list.size() < indexed_) {
            positions_.clear();
            indexed_ = 0;
        }
        for (; indexed_ < list.size(); ++indexed_)
            positions_[list[indexed_].id].push_back(static_cast<std::uint32_t>(indexed_));
    }

    mutable std::unordered_map<std::int32_t, std::vector<std::uint32_t>> positions_;
    mutable std::size_t indexed_ = 0;
};

}  // namespace tw
