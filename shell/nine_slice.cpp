#include "shell/nine_slice.h"

#include <algorithm>
#include <cmath>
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

Rgba8 Bilinear(const PixelImage& image, float x, float y) {
    x = std::clamp(x - 0.5f, 0.0f, static_cast<float>(image.width - 1));
    y = std::clamp(y - 0.5f, 0.0f, static_cast<float>(image.height - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, image.width - 1), y1 = std::min(y0 + 1, image.height - 1);
    const float fx = x - x0, fy = y - y0;
    const Rgba8 a = image.At(x0, y0), b = image.At(x1, y0), c = image.At(x0, y1), d = image.At(x1, y1);
    auto mix = [&](std::uint8_t p, std::uint8_t q, std::uint8_t r, std::uint8_t s) {
        const float top = p + (q - p) * fx, bottom = r + (s - r) * fx;
        return static_cast<std::uint8_t>(top + (bottom - top) * fy + 0.5f);
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}

}  // namespace

PixelImage NineSlice(const PixelImage& source, int width, int height, int border, float borderScale) {
    PixelImage out(std::max(1, width), std::max(1, height));
    if (source.empty()) return out;
    const float b = static_cast<float>(std::min({border, source.width / 2, source.height / 2}));
    float targetBorder = b * borderScale;
    targetBorder = std::min({targetBorder, out.width / 2.0f, out.height / 2.0f});
    if (targetBorder <= 0) targetBorder = 1;
    std::vector<float> columns(static_cast<std::size_t>(out.width));
    for (int x = 0; x < out.width; ++x)
        columns[static_cast<std::size_t>(x)] = MapAxis(x + 0.5f, out.width, source.width, b, targetBorder);
    for (int y = 0; y < out.height; ++y) {
        const float sy = MapAxis(y + 0.5f, out.height, source.height, b, targetBorder);
        for (int x = 0; x < out.width; ++x) out.Set(x, y, Bilinear(source, columns[static_cast<std::size_t>(x)], sy));
    }
    return out;
}

}  // namespace tw
