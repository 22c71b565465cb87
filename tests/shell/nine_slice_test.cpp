/*
 * Checks NineSlice byte for byte against a slow reference that works out each output pixel on its
 * own. Source makes a repeatable image, PlainNineSlice stretches it by mapping every pixel centre
 * back through MapAxis and blending the four nearest source pixels, and the test compares the two
 * results. Because the comparison is exact, the reference's float arithmetic and rounding are part
 * of what is checked, and even reordering an expression can change a byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "shell/nine_slice.h"

namespace tw::testing {
namespace {

// The frame stretched the plain way, pixel by pixel: the two-pass builder must match it exactly.
float MapAxis(float t, int target, int source, float border, float targetBorder) {
    // Borders and middle scale separately. For 96 to 900 with both borders 32, t = 16 maps to 16,
    // t = 890 to 96 - 10 = 86, and t = 450 to 32 + 418 * 32 / 836 = 48, the middle of the source.
    if (t < targetBorder) return t * border / targetBorder;
    if (t >= target - targetBorder) return source - (target - t) * border / targetBorder;
    return border + (t - targetBorder) * (source - 2 * border) / std::max(1.0f, target - 2 * targetBorder);
}

PixelImage PlainNineSlice(const PixelImage& source, int width, int height, int border, float borderScale) {
    PixelImage out(width, height);
    // Half of the smaller side is the limit, so opposite borders cannot overlap in the source: a
    // border of 40 in a 128x64 image becomes 32.
    const float b = static_cast<float>(std::min({border, source.width / 2, source.height / 2}));
    // One value serves both axes, so corners keep their proportions. A border of 16 at scale 2 for
    // a 20x10 target gives min(32, 10, 5) = 5.
    float targetBorder = std::min({b * borderScale, width / 2.0f, height / 2.0f});
    // MapAxis divides by this, so a zero border must not reach it.
    if (targetBorder <= 0) targetBorder = 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Mapping uses pixel centres, hence + 0.5 here and - 0.5 before the clamp, which keeps
            // the samples inside the image at its edges.
            float sx = MapAxis(x + 0.5f, width, source.width, b, targetBorder);
            float sy = MapAxis(y + 0.5f, height, source.height, b, targetBorder);
            sx = std::clamp(sx - 0.5f, 0.0f, source.width - 1.0f);
            sy = std::clamp(sy - 0.5f, 0.0f, source.height - 1.0f);
            const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
            const int x1 = std::min(x0 + 1, source.width - 1), y1 = std::min(y0 + 1, source.height - 1);
            const float fx = sx - x0, fy = sy - y0;
            const Rgba8 a = source.At(x0, y0), bb = source.At(x1, y0), c = source.At(x0, y1), d = source.At(x1, y1);
            auto mix = [&](std::uint8_t p, std::uint8_t q, std::uint8_t r, std::uint8_t s) {
                const float top = p + (q - p) * fx, bottom = r + (s - r) * fx;
                // The cast cuts off the fraction, so + 0.5 rounds to nearest; 255.5 still becomes
                // 255.
                return static_cast<std::uint8_t>(top + (bottom - top) * fy + 0.5f);
            };
            out.Set(x, y,
                    {mix(a.r, bb.r, c.r, d.r), mix(a.g, bb.g, c.g, d.g), mix(a.b, bb.b, c.b, d.b),
                     mix(a.a, bb.a, c.a, d.a)});
        }
    return out;
}

// A panel-like source: a noisy rim around a flat middle, or noise throughout.
PixelImage Source(int width, int height, int rim, bool noisyMiddle) {
    PixelImage image(width, height, {250, 240, 245, 255});
    // Seeded from the size alone, so a failing case shows the same pixels on every run.
    std::mt19937 random(static_cast<unsigned>(width * 31 + height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (noisyMiddle || x < rim || y < rim || x >= width - rim || y >= height - rim)
                image.Set(x, y,
                          {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                           static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random())});
    return image;
}

TEST(NineSlice, MatchesThePlainStretchAtEverySize) {
    struct Case {
        int sourceWidth, sourceHeight, border;
        bool noisyMiddle;
        int width, height;
        float borderScale;
    };
    // Covers growing, shrinking and borders that meet. In the 1x1 case the target border is 0.5,
    // so t = 0.5 maps to 8 - 0.5 * 4 / 0.5 = 4, then 3.5 after the half-pixel shift: an even blend
    // of source pixels 3 and 4.
    const Case cases[] = {
        {96, 96, 32, false, 900, 1400, 1.0f}, {96, 96, 32, true, 300, 120, 0.5f}, {64, 32, 16, false, 20, 10, 2.0f},
        {8, 8, 4, true, 1, 1, 1.0f},          {5, 9, 2, false, 64, 7, 3.0f},      {128, 64, 40, false, 500, 64, 1.0f},
    };
    for (const Case& c : cases) {
        const PixelImage source = Source(c.sourceWidth, c.sourceHeight, c.border, c.noisyMiddle);
        const PixelImage built = NineSlice(source, c.width, c.height, c.border, c.borderScale);
        const PixelImage plain = PlainNineSlice(source, c.width, c.height, c.border, c.borderScale);
        EXPECT_TRUE(built.rgba == plain.rgba)
            << c.sourceWidth << "x" << c.sourceHeight << " to " << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace tw::testing
