#pragma once
// Decoded pixels in memory: 8-bit RGBA, rows from the top. Plain data, safe to make and
// pass between threads (picture decoding runs off the main thread).
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/rgba8.h"

namespace tw {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, R G B A

    PixelImage() = default;
    PixelImage(int w, int h, Rgba8 fill = {});

    bool empty() const { return width <= 0 || height <= 0; }
    // (x, y) from the top-left corner; out of range reads as transparent black.
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 colour);
    // The same pixels as ARGB32 bytes (A R G B per pixel), rows from the top.
    std::vector<std::uint8_t> ToArgb32() const;
};

}  // namespace tw
