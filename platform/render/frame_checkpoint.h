#pragma once
// A kept copy of the screen part-way through a frame. Consecutive frames usually share a long
// unchanged start (the screen behind an open window) and differ only after it (a turning
// wheel); restoring the pixels as they were after that start and drawing only the rest gives
// the very same picture for a fraction of the work on a software renderer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/draw_list.h"

namespace tw {

class FrameCheckpoint {
public:
    struct Plan {
        std::size_t resumeAt = 0;  // > 0: restore the kept pixels, then draw from this quad
        std::size_t saveAt = 0;    // > 0: keep the pixels once the quads before this one are drawn
    };

    // How to draw `next` after the frame last drawn.
    Plan PlanFor(const DrawList& next) const;
    // The pixels as they are after the first `quads` quads of the frame being drawn.
    void Save(const std::uint8_t* pixels, std::size_t bytes, std::size_t quads);
    // Puts the kept pixels back; false (nothing changed) when their size is not `bytes`.
    bool Restore(std::uint8_t* pixels, std::size_t bytes) const;
    // `list` has been drawn following `plan`.
    void Drawn(const DrawList& list, const Plan& plan);
    // The screen changed under us (a new size): draw the next frame whole.
    void Forget();

private:
    DrawList last_;
    std::vector<std::uint8_t> pixels_;
    std::size_t savedQuads_ = 0;  // 0: nothing kept
};

}  // namespace tw
