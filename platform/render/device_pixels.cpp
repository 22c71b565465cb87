/*
 * Reorders, measures and resizes pictures held as four bytes a pixel. Both conversions and
 * Resample end in MeasureContent, so the opaque flag and content box match the pixels they return;
 * code that edits the bytes afterwards has to measure again. Resample works one axis at a time,
 * using the weights that AreaTaps computes for each.
 */
#include "platform/render/device_pixels.h"

#include <algorithm>
#include <cmath>

namespace tw {

void MeasureContent(DevicePixels& pixels) {
    pixels.opaque = !pixels.empty();
    // The limits start inside out, so the first visible pixel replaces them, and a right edge
    // still at -1 means that none was found.
    int left = pixels.width, right = -1, top = pixels.height, bottom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = pixels.bgra.data() + static_cast<std::size_t>(y) * pixels.width * 4;
        int first = -1, last = -1;
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint8_t alpha = row[x * 4 + 3];
            if (alpha != 255) pixels.opaque = false;
            if (alpha == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) {
        pixels.content = {};
        return;
    }
    // With visible columns 3 to 5 in a picture 10 wide, the box runs from 2 to 6, a width of 5.
    // The clamps keep it inside the picture.
    left = std::max(left - 1, 0), top = std::max(top - 1, 0);
    right = std::min(right + 1, pixels.width - 1), bottom = std::min(bottom + 1, pixels.height - 1);
    pixels.content = {left, top, right - left + 1, bottom - top + 1};
}

DevicePixels ToDevicePixels(PixelImage&& rgba) {
    DevicePixels out;
    out.width = rgba.width;
    out.height = rgba.height;
    out.bgra = std::move(rgba.rgba);
    for (std::size_t i = 0; i + 3 < out.bgra.size(); i += 4) std::swap(out.bgra[i], out.bgra[i + 2]);
    MeasureContent(out);
    return out;
}

// The temporary copy selects the overload above, which may then change the bytes in place.
DevicePixels ToDevicePixels(const PixelImage& rgba) { return ToDevicePixels(PixelImage(rgba)); }

namespace {

// For each target index along one axis: the source span it covers, as (first source index,
// weight) pairs that sum to one.
struct Tap {
    int index;
    float weight;
};
std::vector<std::vector<Tap>> AreaTaps(int from, int to) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
    // Source pixels per target pixel: below 1 when enlarging, exactly 1 for equal sizes, where
    // each target gets a single tap of weight 1.
    const double step = static_cast<double>(from) / to;
    for (int t = 0; t < to; ++t) {
        double start = t * step, end = start + step;
        if (step < 1) {
            // Enlarging: blend the two nearest source pixels (linear), not blocks.
            const double centre = std::clamp((t + 0.5) * step - 0.5, 0.0, static_cast<double>(from - 1));
            // From 2 pixels to 4, target 1 has its centre at 1.5 * 0.5 - 0.5 = 0.25, so it takes
            // 0.75 of pixel 0 and 0.25 of pixel 1. At the borders the clamp leaves only the edge
            // pixel.
            const int first = static_cast<int>(std::floor(centre));
            const float frac = static_cast<float>(centre - first);
            taps[t].push_back({first, 1 - frac});
            if (frac > 0 && first + 1 < from) taps[t].push_back({first + 1, frac});
            continue;
        }
        // From 3 pixels to 2 the step is 1.5, so target 0 takes all of pixel 0 (weight 0.667) and
        // half of pixel 1 (0.333).
        for (int s = static_cast<int>(std::floor(start)); s < end && s < from; ++s) {
            const double covered = std::min<double>(s + 1, end) - std::max<double>(s, start);
            // Slivers this thin come from rounding in the start and end, not from real coverage.
            if (covered > 1e-6) taps[t].push_back({s, static_cast<float>(covered / step)});
        }
    }
    return taps;
}

}  // namespace

DevicePixels Resample(const DevicePixels& source, int width, int height) {
    DevicePixels out;
    out.width = std::max(width, 0);
    out.height = std::max(height, 0);
    out.bgra.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    if (source.empty() || out.empty()) {
        MeasureContent(out);
        return out;
    }
    // Premultiplied, rows first, then columns.
    const auto across = AreaTaps(source.width, out.width);
    const auto down = AreaTaps(source.height, out.height);
    // The middle picture has the target's width but still the source's height.
    std::vector<float> rows(static_cast<std::size_t>(out.width) * source.height * 4);
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* in = source.bgra.data() + static_cast<std::size_t>(y) * source.width * 4;
        float* row = rows.data() + static_cast<std::size_t>(y) * out.width * 4;
        for (int x = 0; x < out.width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (const Tap& tap : across[x]) {
                const std::uint8_t* p = in + tap.index * 4;
                // Colour is weighted by its alpha, so fully transparent pixels add none of their
                // hidden colour.
                const float a = p[3] * tap.weight;
                sum[0] += p[0] * a, sum[1] += p[1] * a, sum[2] += p[2] * a, sum[3] += a;
            }
            std::copy(sum, sum + 4, row + x * 4);
        }
    }
    for (int y = 0; y < out.height; ++y) {
        std::uint8_t* target = out.bgra.data() + static_cast<std::size_t>(y) * out.width * 4;
        for (int x = 0; x < out.width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (const Tap& tap : down[y]) {
                const float* p = rows.data() + (static_cast<std::size_t>(tap.index) * out.width + x) * 4;
                for (int c = 0; c < 4; ++c) sum[c] += p[c] * tap.weight;
            }
            std::uint8_t* q = target + x * 4;
            // The buffer was filled with zeros, so skipping leaves a transparent pixel and avoids
            // dividing by zero.
            if (sum[3] <= 0) continue;
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[c] / sum[3]), 0L, 255L));
            // Half opaque red and half transparent gives an alpha sum of 127.5, stored as 128,
            // while the division above brings red back to 255 instead of darkening it.
            q[3] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[3]), 0L, 255L));
        }
    }
    MeasureContent(out);
    return out;
}

}  // namespace tw
