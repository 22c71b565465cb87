#include "platform/render/frame_checkpoint.h"

#include <algorithm>
#include <cstring>

namespace tw {

FrameCheckpoint::Plan FrameCheckpoint::PlanFor(const DrawList& next) const {
    std::size_t same = 0;
    if (next.clear == last_.clear) {
        const auto [mismatch, unused] = std::mismatch(next.quads.begin(), next.quads.end(), last_.quads.begin(), last_.quads.end());
        same = static_cast<std::size_t>(mismatch - next.quads.begin());
    }
    Plan plan;
    if (savedQuads_ > 0 && savedQuads_ <= same) plan.resumeAt = savedQuads_;
    // Keep a later point when the change now starts later; nothing to keep when nothing changed.
    if (same > plan.resumeAt && same < next.quads.size()) plan.saveAt = same;
    return plan;
}

void FrameCheckpoint::Save(const std::uint8_t* pixels, std::size_t bytes, std::size_t quads) {
    pixels_.assign(pixels, pixels + bytes);
    savedQuads_ = quads;
}

bool FrameCheckpoint::Restore(std::uint8_t* pixels, std::size_t bytes) const {
    if (pixels_.size() != bytes) return false;
    std::memcpy(pixels, pixels_.data(), bytes);
    return true;
}

void FrameCheckpoint::Drawn(const DrawList& list, const Plan& plan) {
    last_ = list;
    // Neither resumed from nor saved anew: the kept pixels belong to a start that has changed.
    if (plan.resumeAt == 0 && plan.saveAt == 0) savedQuads_ = 0;
}

void FrameCheckpoint::Forget() {
    last_ = {};
    pixels_.clear();
    savedQuads_ = 0;
}

}  // namespace tw
