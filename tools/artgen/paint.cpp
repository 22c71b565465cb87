/*
 * Paints a cairo path that the caller has already built. The current path is the state the
 * functions share: DrawShape, StrokeLine and StrokeOutlined use it up, while Gleam copies it and
 * puts it back. Colours, line widths and clips are set between cairo_save and cairo_restore, so
 * the caller's settings survive. That pair does not cover the path, which is why the path is
 * copied, appended and cleared by hand.
 */
#include "paint.h"

#include <algorithm>

#include "shapes.h"

namespace artgen {

void DrawShape(cairo_t* cr, const Paint& paint) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // A path without area, such as a level line with y1 == y0, paints nothing. It is still
    // cleared, or its points would join the caller's next shape.
    if (x1 <= x0 || y1 <= y0) {
        cairo_new_path(cr);
        return;
    }
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (paint.line > 0) {
        SetColour(cr, paint.lineColour.value_or(OutlineOf(paint.fill)));
        // The stroke is centred on the edge and the fill then covers its inner half, so a line of
        // 3.5 needs a 7 wide stroke to show 3.5 outside.
        cairo_set_line_width(cr, paint.line * 2);
        cairo_stroke_preserve(cr);
    }
    // The gradient follows the shape's own height: for y from 0 to 100 the plain fill colour sits
    // at 55.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb top = Lighten(paint.fill, paint.sheen);
    const Rgb bottom = Darken(paint.fill, 0.05);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 0.55, paint.fill.r, paint.fill.g, paint.fill.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so dropping this one frees nothing too
    // early.
    cairo_pattern_destroy(gradient);

    if (paint.pattern != Pattern::None) {
        cairo_save(cr);
        cairo_clip_preserve(cr);
        DrawPattern(cr, paint.pattern, paint.patternInk, paint.patternAlpha, paint.patternSize, x0, y0, x1, y1);
        cairo_restore(cr);
    }
    if (paint.gloss) Gleam(cr, 0.3, 0.2, 0.16, 0.09, 0.42);
    cairo_restore(cr);
    // cairo_restore leaves the path alone, so it needs clearing here.
    cairo_new_path(cr);
}

// The width is the full width, centred on the path, unlike Paint::line. Round caps add half of it
// beyond each open end.
void StrokeLine(cairo_t* cr, Rgb colour, double width, double alpha) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    SetColour(cr, colour, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void StrokeOutlined(cairo_t* cr, Rgb colour, double width, double outline) {
    // The first StrokeLine uses up the path, so the second needs a copy. With width 6 and outline
    // 2, a 10 wide line lies under a 6 wide one and 2 shows on each side.
    cairo_path_t* path = cairo_copy_path(cr);
    StrokeLine(cr, OutlineOf(colour), width + 2 * outline);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    StrokeLine(cr, colour, width);
}

void Gleam(cairo_t* cr, double fx, double fy, double frx, double fry, double alpha) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const double size = std::min(w, h);
    const double cx = x0 + w * fx, cy = y0 + h * fy;
    // The radii follow the shape but are capped by its shorter side: at 400 by 40 a frx of 0.16
    // asks for 64 and gets 20. The lower limits keep the scale below from reaching zero, which
    // cairo rejects as an invalid matrix.
    const double rx = std::max(2.0, std::min(w * frx, size * 0.5)), ry = std::max(1.5, std::min(h * fry, size * 0.3));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.5);
    // Points pass through these calls in reverse: the unit circle is stretched to rx by ry, then
    // tilted, then moved to (cx, cy).
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(glow, 0.6, 1, 1, 1, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // The copy holds user-space points, so it goes back after both restores have undone the
    // scaling.
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
}

}  // namespace artgen
