/*
 * Bakes a tint or a rotation into a picture's pixels, stored as blue, green, red and alpha bytes
 * in rows without padding. Turn sizes a new buffer from the source's content box, samples the
 * source back through the inverse rotation, then has ContentBands cut the result into rectangles
 * to copy. MultiplyTint stands apart and works in place. Since Turn takes its output size from
 * source.content, that box must match the pixels before the call.
 */
#include "platform/render/prepared_pixels.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// What one more copy call costs, in empty pixels blended, for the software renderer.
constexpr int kPixelsPerCopy = 1000;

}  // namespace

void MultiplyTint(DevicePixels& pixels, Rgba8 tint) {
    const unsigned b = tint.b, g = tint.g, r = tint.r;
    for (std::size_t i = 0; i + 3 < pixels.bgra.size(); i += 4) {
        std::uint8_t* p = &pixels.bgra[i];
        // Integer division rounds down: 200 tinted by 128 gives 25600 / 255 = 100. A tint of 255
        // leaves the byte as it was.
        p[0] = static_cast<std::uint8_t>(p[0] * b / 255);
        p[1] = static_cast<std::uint8_t>(p[1] * g / 255);
        p[2] = static_cast<std::uint8_t>(p[2] * r / 255);
    }
}

PreparedPixels Turn(const DevicePixels& source, double degrees, bool mirror) {
    PreparedPixels out;
    const PixelBox& content = source.content;
    // With nothing to show, the result is one transparent pixel, no bands and a pivot of 0.
    if (source.empty() || content.width <= 0 || content.height <= 0) {
        out.pixels.width = out.pixels.height = 1;
        out.pixels.bgra.assign(4, 0);
        MeasureContent(out.pixels);
        return out;
    }
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    const double halfW = source.width / 2.0, halfH = source.height / 2.0;
    // The turned content's bounds around the centre (a pixel more on each side for the blend).
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    // Bit 0 of the corner picks the right edge, bit 1 the bottom one. Mirroring comes before the
    // rotation here, so the sampling below undoes it last.
    for (int corner = 0; corner < 4; ++corner) {
        double x = (corner & 1 ? content.x + content.width : content.x) - halfW;
        const double y = (corner & 2 ? content.y + content.height : content.y) - halfH;
        if (mirror) x = -x;
        const double tx = x * c - y * s, ty = x * s + y * c;
        minX = std::min(minX, tx), maxX = std::max(maxX, tx);
        minY = std::min(minY, ty), maxY = std::max(maxY, ty);
    }
    // A 10 x 4 picture full of content at 0 degrees spans -5..5 by -2..2: left is -6, top -3, the
    // buffer 12 x 6 and the pivot (6, 3).
    const int left = static_cast<int>(std::floor(minX)) - 1, top = static_cast<int>(std::floor(minY)) - 1;
    const int width = static_cast<int>(std::ceil(maxX)) + 1 - left,
              height = static_cast<int>(std::ceil(maxY)) + 1 - top;
    DevicePixels& turned = out.pixels;
    turned.width = width;
    turned.height = height;
    turned.bgra.assign(static_cast<std::size_t>(width) * height * 4, 0);
    out.pivotX = -left;
    out.pivotY = -top;
    const int w = source.width, h = source.height;
    const std::uint8_t* from = source.bgra.data();
    for (int j = 0; j < height; ++j) {
        const double py = top + j + 0.5;
        std::uint8_t* row = turned.bgra.data() + static_cast<std::size_t>(j) * width * 4;
        for (int i = 0; i < width; ++i) {
            const double px = left + i + 0.5;
            // Back into the picture: its pixel centres sit at whole coordinates.
            double rx = px * c + py * s;
            const double ry = -px * s + py * c;
            if (mirror) rx = -rx;
            const double sx = rx + halfW - 0.5, sy = ry + halfH - 0.5;
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            // A sample at -1 still has a neighbour in column or row 0, so only samples with all
            // four neighbours outside are dropped.
            if (x0 < -1 || y0 < -1 || x0 >= w || y0 >= h) continue;
            const double fx = sx - x0, fy = sy - y0;
            // Bilinear over the four neighbours, weighted by alpha so edges keep their colour.
            double sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const int x = x0 + (k & 1), y = y0 + (k >> 1);
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                const std::uint8_t* p = from + (static_cast<std::size_t>(y) * w + x) * 4;
                if (p[3] == 0) continue;
                // The fractions sum to 1, so sum[3] ends as the blended alpha and dividing by it
                // restores the colour. Halfway between opaque red and a transparent pixel, sum[3]
                // is 127.5: red stays 255 and alpha becomes 128.
                const double weight = (k & 1 ? fx : 1 - fx) * (k >> 1 ? fy : 1 - fy) * p[3];
                sum[0] += weight * p[0], sum[1] += weight * p[1], sum[2] += weight * p[2], sum[3] += weight;
            }
            if (sum[3] <= 0) continue;
            std::uint8_t* q = row + i * 4;
            for (int k = 0; k < 3; ++k) q[k] = static_cast<std::uint8_t>(std::min(255.0, sum[k] / sum[3] + 0.5));
            q[3] = static_cast<std::uint8_t>(std::min(255.0, sum[3] + 0.5));
        }
    }
    MeasureContent(turned);
    out.bands = ContentBands(turned, kPixelsPerCopy);
    return out;
}

// Goes down the picture strip by strip, growing the last band or starting a new one. Bands come
// out top to bottom without overlap; a fully transparent picture gives none.
std::vector<PixelBox> ContentBands(const DevicePixels& pixels, int pixelsPerCopy) {
    constexpr int kStrip = 4;  // rows looked at together
    std::vector<PixelBox> bands;
    auto area = [](const PixelBox& b) { return static_cast<long long>(b.width) * b.height; };
    for (int y = 0; y < pixels.height; y += kStrip) {
        const int rows = std::min(kStrip, pixels.height - y);
        int first = pixels.width, last = -1;
        for (int r = y; r < y + rows; ++r) {
            const std::uint8_t* row = pixels.bgra.data() + static_cast<std::size_t>(r) * pixels.width * 4;
            // Looks only left of the extent found so far, as the loop below looks only right of
            // it.
            for (int x = 0; x < first; ++x)
                if (row[x * 4 + 3]) {
                    first = x;
                    break;
                }
            for (int x = pixels.width - 1; x > last; --x)
                if (row[x * 4 + 3]) {
                    last = x;
                    break;
                }
        }
        if (last < first) continue;  // nothing in these rows
        const PixelBox strip{first, y, last - first + 1, rows};
        if (!bands.empty()) {
            PixelBox& band = bands.back();
            if (band.y + band.height == y) {
                const int left = std::min(band.x, strip.x),
                          right = std::max(band.x + band.width, strip.x + strip.width);
                const PixelBox merged{left, band.y, right - left, band.height + rows};
                // The difference is the empty area a merge adds. Two 100 x 4 strips shifted by 50
                // columns merge into 150 x 8, adding 400 pixels, which is under 1000; shifted by
                // 300 they add 2400 and stay apart.
                if (area(merged) - area(band) - area(strip) < pixelsPerCopy) {
                    band = merged;
                    continue;
                }
            }
        }
        bands.push_back(strip);
    }
    return bands;
}

}  // namespace tw
