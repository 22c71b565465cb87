/*
 * Paints the parts of a backdrop onto the caller's cairo context, mostly by building a path and
 * then filling it with a gradient, a flat colour or a shaded paint. Each part goes straight over
 * what is already there, so callers work from back to front: sky, then sun and clouds, then hills.
 * The scattered parts take their numbers from the caller's Rng and advance it, so adding or moving
 * a call changes the parts drawn after it.
 */
#include "scenery.h"

#include <cmath>
#include <utility>

#include "paint.h"
#include "shapes.h"

namespace artgen {

Sky SkyOf(int variant) {
    static constexpr Sky kSkies[] = {
        {Hex(0x9FD3F5), Hex(0xE8F6FF)},  // day
        {Hex(0xF7A8B8), Hex(0xFFE1B5)},  // sunset
        {Hex(0xFFC4DD), Hex(0xFFF0F6)},  // candy
        {Hex(0xB8A6E8), Hex(0xF6D6EE)},  // lilac dusk
        {Hex(0xA8E6D4), Hex(0xF4FFF8)},  // mint morning
    };
    // The remainder of a negative number is negative in C++, hence the second step: -1 becomes 4,
    // the last sky, while 7 becomes 2.
    return kSkies[((variant % 5) + 5) % 5];
}

// The rectangle joins whatever path is current, so begin with an empty path or the leftovers get
// filled too.
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this one must be released here.
    cairo_pattern_destroy(g);
}

// Sizes follow the canvas width: at w = 1000 a cloud is 220 to 400 wide and 0.45 times as high.
// Centres lie in the upper part of the canvas, from 5 to 40 percent of h, and may fall near a
// side, where the cloud is cut off.
void Clouds(cairo_t* cr, Rng& rng, double w, double h, int count, double alpha) {
    for (int i = 0; i < count; ++i) {
        const double cw = rng.Range(0.22, 0.4) * w;
        Cloud(cr, rng.Range(0, w), rng.Range(0.05, 0.4) * h, cw, cw * 0.45);
        Paint p = Plain(Hex(0xFFFFFF), 0);
        p.sheen = 0;
        p.gloss = false;
        // The cloud is drawn into a group and faded as a whole, so overlapping layers inside it
        // don't show through each other. The path built above survives the push, as cairo keeps it
        // outside the saved state.
        cairo_push_group(cr);
        DrawShape(cr, p);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
}

void StarrySky(cairo_t* cr, Rng& rng, double w, double h, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, w), y = rng.Range(0, h), s = rng.Range(3, 12);
        // Shape and colour repeat at different steps, four and three, so they mix: star 3 is a
        // yellow dot, star 4 a white sparkle, and only every twelfth is a yellow sparkle.
        if (i % 4 == 0)
            Sparkle(cr, x, y, s * 1.4);
        else
            Circle(cr, x, y, s * 0.25);
        SetColour(cr, i % 3 ? Hex(0xFFFFFF) : Hex(0xFFF0A8), rng.Range(0.6, 1.0));
        cairo_fill(cr);
    }
}

void Hills(cairo_t* cr, Rng& rng, double w, double h, double y, double wave, Rgb colour) {
    // The outline starts and ends 40 beyond the sides and the bottom, which keeps the closing edge
    // and its rounded corners out of view.
    Polyline pts = {{-40, h + 40}};
    const int bumps = 4 + rng.Below(3);
    for (int i = 0; i <= bumps * 2; ++i) {
        const double t = static_cast<double>(i) / (bumps * 2);
        // Odd points are crests and even ones dips, each shifted by up to 0.4 of the wave. With y
        // = 300 and wave = 20, crests fall between 272 and 288 and dips between 298 and 314.
        pts.push_back({-40 + (w + 80) * t, y + (i % 2 ? -wave : wave * 0.3) + rng.Range(-wave, wave) * 0.4});
    }
    pts.push_back({w + 40, h + 40});
    SmoothClosed(cr, pts, 0.9);
    Paint p = Plain(colour, 0);
    p.gloss = false;
    p.sheen = 0.12;
    DrawShape(cr, p);
}

void Sun(cairo_t* cr, double x, double y, double r, Rgb colour) {
    // The glow is at half strength out to 0.6 r and gone at 2.4 r, exactly where the circle filled
    // with it ends, so no rim shows. The solid disc then covers its middle.
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, r * 0.6, x, y, r * 2.4);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, glow);
    Circle(cr, x, y, r * 2.4);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    Circle(cr, x, y, r);
    Paint p = Plain(colour, 0);
    p.gloss = false;
    DrawShape(cr, p);
}

void Wallpaper(cairo_t* cr, double w, double h, Rgb base, Pattern pattern, Rgb ink, double size) {
    // The gradient covers the whole wall, so it has to come before the pattern.
    VerticalGradient(cr, 0, 0, w, h, Lighten(base, 0.25), base);
    DrawPattern(cr, pattern, ink, 0.35, size, 0, 0, w, h);
}

void WoodFloor(cairo_t* cr, double w, double y, double h, Rgb colour) {
    VerticalGradient(cr, 0, y, w, h, Darken(colour, 0.06), Lighten(colour, 0.1));
    for (double x = 0, row = 0; row < 6; ++row) {
        const double yy = y + h * row / 6;
        cairo_move_to(cr, 0, yy);
        cairo_line_to(cr, w, yy);
        // Joints are 180 apart and odd rows start at 90, so the boards are staggered: with w =
        // 500, row 0 has them at 0, 180 and 360, row 1 at 90, 270 and 450.
        for (x = (static_cast<int>(row) % 2) * 90.0; x < w; x += 180) {
            cairo_move_to(cr, x, yy);
            cairo_line_to(cr, x, yy + h / 6);
        }
    }
    StrokeLine(cr, Darken(colour, 0.18), 2, 0.5);
    // A pale strip along the foot of the wall, from 14 above the floor's edge to 2 below it. It
    // comes last to lie over the line of the first row.
    cairo_rectangle(cr, 0, y - 14, w, 16);
    SetColour(cr, Hex(0xFFFFFF), 0.85);
    cairo_fill(cr);
}

// Eight square tiles span the width, and rows are added until h is covered, so the last may reach
// past it: w = 800 and h = 250 give three rows, 300 high. The width must be above zero, or the row
// loop would not end.
void TileFloor(cairo_t* cr, double w, double y, double h, Rgb a, Rgb b) {
    const double size = w / 8;
    for (int row = 0; row * size < h; ++row)
        for (int col = 0; col < 8; ++col) {
            cairo_rectangle(cr, col * size, y + row * size, size, size);
            SetColour(cr, (row + col) % 2 ? a : b);
            cairo_fill(cr);
        }
}

void Window(cairo_t* cr, double x, double y, double w, double h, Sky sky, Rgb frame, Rgb curtain, bool night) {
    RoundedRect(cr, x - 10, y - 10, w + 20, h + 20, 18);
    DrawShape(cr, Plain(frame, 3));
    // The clip keeps sky, moon and cloud inside the rounded pane. It must be undone before the
    // curtains, which hang outside the frame.
    cairo_save(cr);
    RoundedRect(cr, x, y, w, h, 12);
    cairo_clip(cr);
    VerticalGradient(cr, x, y, w, h, sky.top, sky.bottom);
    if (night) {
        Moon(cr, x + w * 0.3, y + h * 0.28, w * 0.11);
        SetColour(cr, Hex(0xFFF0A8));
        cairo_fill(cr);
        // Positions are fractions of the pane. The first entry spells out the pair type, which the
        // bare braces after it rely on.
        for (const auto& [fx, fy] : {std::pair{0.7, 0.2}, {0.82, 0.62}, {0.22, 0.72}, {0.58, 0.82}}) {
            Sparkle(cr, x + w * fx, y + h * fy, w * 0.05);
            SetColour(cr, Hex(0xFFFFFF), 0.9);
            cairo_fill(cr);
        }
    } else {
        Cloud(cr, x + w * 0.35, y + h * 0.35, w * 0.45, w * 0.2);
        SetColour(cr, Hex(0xFFFFFF), 0.9);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    StrokeLine(cr, frame, 8);
    for (int side : {-1, 1}) {
        // The side's sign mirrors one outline: subtracting it moves inwards, adding it outwards.
        // For x = 100 and w = 200 the left curtain starts at 80 and reaches in to 136 at the top,
        // but only to 90 at the bottom.
        const double edge = side < 0 ? x - 20 : x + w + 20;
        SmoothClosed(cr,
                     {{edge, y - 24},
                      {edge - side * w * 0.28, y - 24},
                      {edge - side * w * 0.16, y + h * 0.5},
                      {edge - side * w * 0.05, y + h + 30},
                      {edge + side * 10, y + h + 30}},
                     0.5);
        Paint p = Plain(curtain, 3);
        p.gloss = false;
        DrawShape(cr, p);
    }
}

// Spread is the half width at the bottom, and the top has 0.15 of it: a spread of 100 gives a beam
// 30 wide above and 200 below. Its colour fades from alpha to nothing on the way down, so the
// lower edge is not seen.
void LightBeam(cairo_t* cr, double x, double top, double spread, double h, Rgb colour, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, top + h);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_move_to(cr, x - spread * 0.15, top);
    cairo_line_to(cr, x + spread * 0.15, top);
    cairo_line_to(cr, x + spread, top + h);
    cairo_line_to(cr, x - spread, top + h);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

}  // namespace artgen
