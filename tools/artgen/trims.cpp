/*
 * Draws small garment details by building cairo paths and passing them to the painting helpers,
 * which colour and outline them. The neck bow and the collars take their position from the Figure
 * (centre line, shoulder height, neck or shoulder half-width), while the rest work from
 * coordinates or a limb given by the caller. Pieces with two halves run their loop for side -1 and
 * 1 and multiply x offsets by it, so one set of numbers gives both mirrored halves. Larger y
 * values lie lower.
 */
#include "trims.h"

#include <algorithm>
#include <cmath>

#include "paint.h"
#include "shapes.h"

namespace artgen {

void Buttons(cairo_t* cr, double x, double fromY, double toY, int count, Rgb colour, double r) {
    for (int i = 0; i < count; ++i) {
        // A single button sits at fromY, because the general formula would divide by zero.
        // Otherwise both ends are included: 100 to 160 with 4 buttons gives 100, 120, 140, 160.
        const double y = count == 1 ? fromY : fromY + (toY - fromY) * i / (count - 1);
        Circle(cr, x, y, r);
        Paint p = Plain(colour, 1.5);
        DrawShape(cr, p);
    }
}

void NeckBow(cairo_t* cr, const Figure& f, double y, double size, Rgb colour) {
    // ribbon tails under the bow
    for (int side : {-1, 1}) {
        // Both tails start at the bow's centre and are painted first, so the bow covers the point
        // where they meet.
        cairo_move_to(cr, f.cx, y);
        cairo_line_to(cr, f.cx + side * size * 0.35, y + size * 0.75);
        cairo_line_to(cr, f.cx + side * size * 0.12, y + size * 0.68);
        cairo_close_path(cr);
        DrawShape(cr, Plain(colour, 2));
    }
    Bow(cr, f.cx, y, size, size * 0.62);
    DrawShape(cr, Plain(colour, 2.2));
}

void RoundCollar(cairo_t* cr, const Figure& f, Rgb colour) {
    for (int side : {-1, 1}) {
        const double x = f.cx + side * (f.neckHalf + 4);
        SmoothClosed(cr,
                     {{f.cx + side * 2, f.shoulderY - 6},
                      {x + side * 10, f.shoulderY - 12},
                      {x + side * 18, f.shoulderY + 2},
                      {x + side * 6, f.shoulderY + 14},
                      {f.cx + side * 3, f.shoulderY + 8}},
                     0.8);
        Paint p = Plain(colour, 2.2);
        p.gloss = false;
        DrawShape(cr, p);
    }
}

void PointedCollar(cairo_t* cr, const Figure& f, Rgb colour) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, f.cx + side * 1, f.shoulderY - 4);
        cairo_line_to(cr, f.cx + side * (f.neckHalf + 10), f.shoulderY - 13);
        cairo_line_to(cr, f.cx + side * (f.neckHalf + 14), f.shoulderY + 4);
        cairo_line_to(cr, f.cx + side * 6, f.shoulderY + 16);
        cairo_close_path(cr);
        Paint p = Plain(colour, 2.2);
        p.gloss = false;
        DrawShape(cr, p);
    }
}

void SailorCollar(cairo_t* cr, const Figure& f, Rgb colour, Rgb stripe) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, f.cx, f.shoulderY + 36);
        cairo_line_to(cr, f.cx + side * (f.neckHalf + 6), f.shoulderY - 10);
        cairo_line_to(cr, f.cx + side * (f.shoulderHalf + 4), f.shoulderY + 2);
        cairo_line_to(cr, f.cx + side * (f.shoulderHalf - 6), f.shoulderY + 24);
        cairo_close_path(cr);
        Paint p = Plain(colour, 2.2);
        p.gloss = false;
        DrawShape(cr, p);
        cairo_move_to(cr, f.cx + side * 8, f.shoulderY + 26);
        cairo_line_to(cr, f.cx + side * (f.shoulderHalf - 10), f.shoulderY + 16);
        StrokeLine(cr, stripe, 3);
    }
}

void Cuff(cairo_t* cr, const Limb& arm, double at, double radius, Rgb colour) {
    // a band across the arm, not a ball: a short rounded rectangle turned along it
    const Point end = Along(arm, at);
    // The length of dir does not matter, since only its angle is used. An arm pointing straight
    // down gives a quarter turn.
    const Point dir = arm.to - arm.from;
    cairo_save(cr);
    cairo_translate(cr, end.x, end.y);
    cairo_rotate(cr, std::atan2(dir.y, dir.x));
    // In the turned axes x runs along the arm, so the band reaches 11 units back towards arm.from
    // and 1 unit past the point.
    RoundedRect(cr, -11, -radius - 1, 12, 2 * radius + 2, 5);
    // Cairo keeps the path when the state is restored, so the band stays turned while DrawShape
    // works in the caller's axes.
    cairo_restore(cr);
    Paint p = Plain(colour, 2);
    p.gloss = false;
    DrawShape(cr, p);
}

void FrillHem(cairo_t* cr, double left, double right, double y, double size, Rgb colour) {
    // At least three scallops, however narrow the hem; size must not be zero. A width of 100 with
    // size 30 gives 3 scallops, each step 33.3 wide.
    const int count = std::max(3, static_cast<int>((right - left) / size));
    const double step = (right - left) / count;
    // The radius is more than half a step, so neighbouring circles overlap without gaps.
    for (int i = 0; i < count; ++i) Circle(cr, left + step * (i + 0.5), y, step * 0.62);
    Paint p = Plain(colour, 2);
    p.gloss = false;
    DrawShape(cr, p);
}

void Pocket(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
    // The given x and y are the pocket's centre, so they are shifted to the corner first.
    RoundedRect(cr, x - w / 2, y - h / 2, w, h, 5);
    Paint p = Plain(colour, 2);
    p.gloss = false;
    DrawShape(cr, p);
}

void Seam(cairo_t* cr, Point a, Point b, Point c, Rgb fill) {
    SmoothOpen(cr, {a, b, c});
    StrokeLine(cr, OutlineOf(fill), 2, 0.45);
}

}  // namespace artgen
