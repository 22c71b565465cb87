#pragma once
// An owned cairo image surface with its drawing context.
#include <cairo.h>

#include "colour.h"

namespace artgen {

struct PixelBounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
};

// The rectangle grown around its centre to at least `side` pixels each way.
PixelBounds AtLeast(PixelBounds area, int side);

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Context() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The smallest rectangle holding every pixel with alpha above the threshold.
    PixelBounds OpaqueBounds(int alphaThreshold = 10) const;
    bool FullyOpaque() const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Scales `area` of the source into a new square canvas of `side` pixels,
// centred, keeping the aspect ratio, with `padding` pixels kept free around it.
Canvas FitIntoSquare(const Canvas& source, PixelBounds area, int side, int padding);

// Multiplies every pixel by the colour, as the game tints a sprite.
void TintCanvas(Canvas& canvas, Rgb tint);

// Scales the whole source so that it covers the square, centred, and rounds the corners.
Canvas CoverSquare(const Canvas& source, int side, double cornerRadius);

}  // namespace artgen
