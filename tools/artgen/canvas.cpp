/*
 * Owns cairo image surfaces and does the pixel work on them: measuring, tinting and scaling into
 * square icons. A Canvas holds a surface and its context together and frees both, and moving it
 * leaves the source with null handles. The measuring and tinting code reads the surface memory
 * directly, so it flushes cairo's pending drawing first, and tinting also marks the surface dirty
 * afterwards. The two icon functions leave their source alone and return a new Canvas.
 */
#include "canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "shapes.h"

namespace artgen {

// An odd growth puts the extra pixel on the right or bottom: width 5 with side 8 grows by 3, 1 to
// the left and 2 to the right. The result may reach past the canvas or below zero, and an empty
// area stays empty.
PixelBounds AtLeast(PixelBounds area, int side) {
    if (area.Empty()) return area;
    const int growX = std::max(0, side - area.Width()), growY = std::max(0, side - area.Height());
    return {area.x0 - growX / 2, area.y0 - growY / 2, area.x1 + (growX + 1) / 2, area.y1 + (growY + 1) / 2};
}

// cr_ is created from surface_, so surface_ must stay declared before it in the class.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
        width_ = other.width_;
        height_ = other.height_;
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
    }
    return *this;
}

PixelBounds Canvas::OpaqueBounds(int alphaThreshold) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // The box starts inside out, so the first matching pixel sets all four edges. If none matches,
    // it stays that way and Empty() reports true.
    PixelBounds b{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            // ARGB32 keeps alpha in the top 8 bits of each word. The test is strict, so at a
            // threshold of 10 a pixel counts from alpha 11.
            if (static_cast<int>(row[x] >> 24) > alphaThreshold) {
                b.x0 = std::min(b.x0, x);
                b.x1 = std::max(b.x1, x + 1);
                b.y0 = std::min(b.y0, y);
                b.y1 = std::max(b.y1, y + 1);
            }
        }
    }
    return b;
}

bool Canvas::FullyOpaque() const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

Canvas FitIntoSquare(const Canvas& source, PixelBounds area, int side, int padding) {
    Canvas icon(side, side);
    // An empty area gives a fully transparent icon and never reaches the division below.
    if (area.Empty()) return icon;
    const double room = side - 2.0 * padding;
    // The longer side decides the scale: an area of 100 by 50 with side 64 and padding 4 has room
    // 56, so it is drawn 56 by 28.
    const double scale = room / std::max(area.Width(), area.Height());
    cairo_t* cr = icon.Context();
    cairo_translate(cr, side / 2.0, side / 2.0);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -(area.x0 + area.Width() / 2.0), -(area.y0 + area.Height() / 2.0));
    cairo_set_source_surface(cr, source.Surface(), 0, 0);
    // The filter belongs to the source pattern, so it can only be set once the surface has become
    // the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    return icon;
}

void TintCanvas(Canvas& layer, Rgb tint) {
    cairo_surface_flush(layer.Surface());
    unsigned char* data = cairo_image_surface_get_data(layer.Surface());
    const int stride = cairo_image_surface_get_stride(layer.Surface());
    for (int y = 0; y < layer.Height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < layer.Width(); ++x) {
            const std::uint32_t p = row[x];
            const auto r = static_cast<std::uint32_t>(((p >> 16) & 0xFF) * tint.r);
            const auto g = static_cast<std::uint32_t>(((p >> 8) & 0xFF) * tint.g);
            const auto b = static_cast<std::uint32_t>((p & 0xFF) * tint.b);
            // Alpha is kept as it is. Colours are premultiplied, so tint channels must stay within
            // 0 to 1: more could push a colour above its alpha or spill into the next channel.
            row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(layer.Surface());
}

Canvas CoverSquare(const Canvas& source, int side, double cornerRadius) {
    Canvas icon(side, side);
    cairo_t* cr = icon.Context();
    RoundedRect(cr, 0, 0, side, side, cornerRadius);
    // Clipping before the scaling keeps the corner radius in icon pixels, whatever the source's
    // size.
    cairo_clip(cr);
    // The shorter side decides the scale, so the longer one overflows: 200 by 100 into side 50
    // becomes 100 by 50 and loses 25 pixels at each end.
    const double scale = static_cast<double>(side) / std::min(source.Width(), source.Height());
    cairo_translate(cr, side / 2.0, side / 2.0);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -source.Width() / 2.0, -source.Height() / 2.0);
    cairo_set_source_surface(cr, source.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    return icon;
}

}  // namespace artgen
