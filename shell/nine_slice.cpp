#include "shell/nine_slice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace tw {

namespace {

// Maps a target coordinate to a source coordinate along one axis.
float MapAxis(float t, int target, int source, float border, float targetBorder) {
    if (t < targetBorder) return t * border / targetBorder;
    if (t >= target - targetBorder) return source - (target - t) * border / targetBorder;
    const float middleTarget = target - 2 * targetBorder;
    const float middleSource = source - 2 * border;
    return border + (t - targetBorder) * middleSource / std::max(1.0f, middleTarget);
}

// Where a target coordinate samples the source: two neighbours and the weight of the second.
struct Sample {
    int first = 0, second = 0;
    float weight = 0;
};

Sample SampleAt(float coordinate, int size) {
    const float c = std::clamp(coordinate - 0.5f, 0.0f, static_cast<float>(size - 1));
    const int first = static_cast<int>(c);
    return {first, std::min(first + 1, size - 1), c - first};
}

using Channels = std::array<float, 4>;

}  // namespace

// Bilinear, done as two passes: every source row is first stretched across the target's width,
// then each target row blends two of those. A panel's source is small and its middle rows are
// alike, so most target rows are a copy of one stretched row: opening a screen full of windows
// builds their frames in a few milliseconds.
PixelImage NineSlice(const PixelImage& source, int width, int height, int border, float borderScale) {
    PixelImage out(std::max(1, width), std::max(1, height));
    if (source.empty()) return out;
    const float b = static_cast<float>(std::min({border, source.width / 2, source.height / 2}));
    float targetBorder = b * borderScale;
    targetBorder = std::min({targetBorder, out.width / 2.0f, out.height / 2.0f});
    if (targetBorder <= 0) targetBorder = 1;
    const auto outWidth = static_cast<std::size_t>(out.width);

    std::vector<Sample> columns(outWidth);
    for (std::size_t x = 0; x < outWidth; ++x)
        columns[x] = SampleAt(MapAxis(x + 0.5f, out.width, source.width, b, targetBorder), source.width);

    std::vector<Channels> stretched(static_cast<std::size_t>(source.height) * outWidth);
    for (int sy = 0; sy < source.height; ++sy) {
        Channels* row = &stretched[static_cast<std::size_t>(sy) * outWidth];
        for (std::size_t x = 0; x < outWidth; ++x) {
            const Rgba8 p = source.At(columns[x].first, sy), q = source.At(columns[x].second, sy);
            const float fx = columns[x].weight;
            row[x] = {p.r + (q.r - p.r) * fx, p.g + (q.g - p.g) * fx, p.b + (q.b - p.b) * fx, p.a + (q.a - p.a) * fx};
        }
    }
    auto sameRows = [&](int a, int c) {
        return a == c ||
               std::memcmp(&stretched[static_cast<std::size_t>(a) * outWidth],
                           &stretched[static_cast<std::size_t>(c) * outWidth], outWidth * sizeof(Channels)) == 0;
    };

    const std::size_t stride = outWidth * 4;
    Sample previous{-1, -1, 0};
    for (int y = 0; y < out.height; ++y) {
        const Sample s = SampleAt(MapAxis(y + 0.5f, out.height, source.height, b, targetBorder), source.height);
        std::uint8_t* target = out.rgba.data() + static_cast<std::size_t>(y) * stride;
        const bool flat = sameRows(s.first, s.second);
        if (flat && y > 0 && previous.first >= 0 && sameRows(previous.first, s.first) &&
            sameRows(previous.second, s.first)) {
            std::memcpy(target, target - stride, stride);
            previous = s;
            continue;
        }
        const Channels* top = &stretched[static_cast<std::size_t>(s.first) * outWidth];
        const Channels* bottom = &stretched[static_cast<std::size_t>(s.second) * outWidth];
        const float fy = flat ? 0.0f : s.weight;
        for (std::size_t x = 0; x < outWidth; ++x)
            for (std::size_t c = 0; c < 4; ++c)
                target[x * 4 + c] = static_cast<std::uint8_t>(top[x][c] + (bottom[x][c] - top[x][c]) * fy + 0.5f);
        previous = s;
    }
    return out;
}

}  // namespace tw
