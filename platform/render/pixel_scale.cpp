/*
 * Shrinks a picture by giving each target pixel the mean of its own block of source pixels.
 */
#include "platform/render/pixel_scale.h"

#include <algorithm>
#include <cmath>

namespace tw {

PixelImage ShrinkToFit(const PixelImage& image, int maxWidth, int maxHeight) {
    if (image.empty() || maxWidth <= 0 || maxHeight <= 0) return image;
    if (image.width <= maxWidth && image.height <= maxHeight) return image;
    // The smaller ratio makes both sides fit: 1000 × 500 into 100 × 100 gives 0.1, so 100 × 50.
    const double scale = std::min(double(maxWidth) / image.width, double(maxHeight) / image.height);
    // A thin picture could round to nothing: 1000 × 2 at 0.1 has a height of 0.2, kept at 1.
    const int width = std::max(1, int(std::lround(image.width * scale)));
    const int height = std::max(1, int(std::lround(image.height * scale)));
    PixelImage out(width, height);
    for (int y = 0; y < height; ++y) {
        const int y0 = y * image.height / height;
        const int y1 = std::max(y0 + 1, (y + 1) * image.height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * image.width / width;
            // A block ends where the next starts, so no column is skipped or counted twice: 5
            // columns into 2 give 0 to 1 and 2 to 4.
            const int x1 = std::max(x0 + 1, (x + 1) * image.width / width);
            // Colours weighted by their opacity, so transparent pixels do not darken edges.
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint8_t* p = &image.rgba[(std::size_t(sy) * image.width + x0) * 4];
                for (int sx = x0; sx < x1; ++sx, p += 4) {
                    r += double(p[0]) * p[3];
                    g += double(p[1]) * p[3];
                    b += double(p[2]) * p[3];
                    a += p[3];
                }
            }
            const double count = double(x1 - x0) * (y1 - y0);
            std::uint8_t* q = &out.rgba[(std::size_t(y) * width + x) * 4];
            // A fully transparent block keeps the zeros it was made with, which also avoids
            // dividing by zero.
            if (a > 0) {
                q[0] = std::uint8_t(std::lround(r / a));
                q[1] = std::uint8_t(std::lround(g / a));
                q[2] = std::uint8_t(std::lround(b / a));
            }
            // Opacity is averaged over the whole block: opaque red beside a clear pixel stays 255
            // red, with opacity 127.5 rounded to 128.
            q[3] = std::uint8_t(std::lround(a / count));
        }
    }
    return out;
}

}  // namespace tw
