// Neck, Scarf, Glasses and Tail pieces.
#include <cmath>
#include <string_view>

#include "look.h"
#include "paint.h"
#include "pieces.h"
#include "shapes.h"
#include "trims.h"

namespace artgen {
namespace {

// Hangs a curve between two points 8 outside the neck and 12 above the shoulder line. `drop` sets
// the depth of the control points, not of the chain itself: the middle ends up 0.6 * drop - 3
// below shoulderY, so a drop of 28 hangs 13.8 down.
void Chain(cairo_t* cr, const Figure& f, double drop, Rgb colour, double width) {
    cairo_move_to(cr, f.cx - f.neckHalf - 8, f.shoulderY - 12);
    cairo_curve_to(cr, f.cx - f.neckHalf, f.shoulderY + drop * 0.8, f.cx + f.neckHalf, f.shoulderY + drop * 0.8,
                   f.cx + f.neckHalf + 8, f.shoulderY - 12);
    StrokeOutlined(cr, colour, width, 1.25);
}

// Serves both the neck piece of family 3 and the Scarf slot. It reads only the palette and the
// pattern of the look, not its family.
void KnitScarf(cairo_t* cr, const Figure& f, const Look& look) {
    const Palette& pal = look.palette;
    Paint knit = Plain(pal.main);
    // A look without a pattern still gets stripes, so the wrap and the ends differ from the plain
    // knot.
    knit.pattern = look.pattern == Pattern::None ? Pattern::Stripes : look.pattern;
    knit.patternInk = pal.trim;
    knit.patternSize = 16;
    const Point knot{f.cx + f.neckHalf * 0.8, f.shoulderY + 2};
    // the two loose ends hang from the knot, then the wrap and the knot go over them
    for (int i = 0; i < 2; ++i) {
        // The unequal leans spread the two ends. Their hems reach from -19 to 7 and from 1 to 27
        // around the knot, so they overlap by 6 and the second lies on top.
        const double lean = i == 0 ? -6 : 14;
        TaperedStroke(cr, {knot, knot + Point{lean * 0.5, 40}, knot + Point{lean, 78}}, 22, 24, 24);
        DrawShape(cr, knit);
        const Point end = knot + Point{lean, 80};
        FrillHem(cr, end.x - 13, end.x + 13, end.y + 2, 6, pal.trim);
    }
    // The wrap reaches 20 past the neck on both sides. Its corner radius of 15 is half the height
    // of 30, which makes the ends fully round.
    RoundedRect(cr, f.cx - f.neckHalf - 20, f.shoulderY - 22, (f.neckHalf + 20) * 2, 30, 15);
    DrawShape(cr, knit);
    Ellipse(cr, knot.x, knot.y, 15, 13);
    DrawShape(cr, Plain(pal.main));
}

}  // namespace

void DrawNeck(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    // The 9 matches the switch below, cases 0 to 7 and the default; keep the two in step when
    // adding a piece.
    Look look = LookFor(key, number, 9);
    const Palette& pal = look.palette;
    const double y = f.shoulderY;
    switch (look.family) {
        case 0:  // heart pendant
            Chain(cr, f, 28, Hex(0xFFE7A8), 2.5);
            Heart(cr, f.cx, y + 26, 20);
            DrawShape(cr, Plain(pal.accent, 2));
            break;
        case 1:  // bow tie
            Bow(cr, f.cx, y - 4, 44, 26);
            DrawShape(cr, Plain(pal.accent, 2.4));
            break;
        case 2:  // choker with a star charm
            // The choker here and the bell collar are placed from neckTop, the other pieces from
            // shoulderY, so a figure with a longer neck moves the two groups apart.
            RoundedRect(cr, f.cx - f.neckHalf - 2, f.neckTop + 18, (f.neckHalf + 2) * 2, 9, 4);
            DrawShape(cr, Plain(Hex(0x5E4A6E), 2));
            SoftStar(cr, f.cx, f.neckTop + 34, 10, 5, 5);
            DrawShape(cr, Plain(Hex(0xFFE070), 1.8));
            break;
        case 3:
            KnitScarf(cr, f, look);
            break;
        case 4:  // pearls
            // Nine pearls run from 8 outside the neck on one side to 8 outside on the other. The
            // sine makes them sag: the end pearls sit at y - 12, and the middle one (i = 4, t =
            // 0.5) at y + 12.
            for (int i = 0; i <= 8; ++i) {
                const double t = i / 8.0;
                const double x = f.cx - f.neckHalf - 8 + (2 * f.neckHalf + 16) * t;
                const double dy = std::sin(t * kPi) * 24;
                Circle(cr, x, y - 12 + dy, 5);
                Paint pearl = Plain(Hex(0xFFF9F3), 1.5);
                pearl.lineColour = Hex(0xC9B3B8);
                DrawShape(cr, pearl);
            }
            break;
        case 5:  // collar with a bell
            RoundedRect(cr, f.cx - f.neckHalf - 4, f.neckTop + 16, (f.neckHalf + 4) * 2, 12, 6);
            DrawShape(cr, Plain(pal.accent, 2));
            {  // a little bell: round top, flared rim, a clapper below
                // This y hides the outer one and counts from neckTop. The collar ends at neckTop +
                // 28, so the bell starts 2 below it.
                const double y = f.neckTop + 30;
                SmoothClosed(cr,
                             {{f.cx - 4, y},
                              {f.cx + 4, y},
                              {f.cx + 10, y + 8},
                              {f.cx + 14, y + 18},
                              {f.cx - 14, y + 18},
                              {f.cx - 10, y + 8}},
                             0.8);
                DrawShape(cr, Plain(Hex(0xFFD56B), 2));
                // Spans 17.5 to 24.5 below the bell's top, so it just overlaps the rim at 18 and
                // shows beneath it.
                Circle(cr, f.cx, y + 21, 3.5);
                DrawShape(cr, Plain(Hex(0xE8A93C), 1.5));
            }
            break;
        case 6: {  // bib, or a big ribbon for the doll
            if (f.baby) {
                // The outline runs down the left side to the tip at y + 56 and up the right. The
                // last point, at y + 2 between the two upper corners at y - 14, makes the dip of
                // the neckline.
                SmoothClosed(cr,
                             {{f.cx - f.neckHalf - 14, y - 14},
                              {f.cx - f.shoulderHalf + 2, y + 20},
                              {f.cx, y + 56},
                              {f.cx + f.shoulderHalf - 2, y + 20},
                              {f.cx + f.neckHalf + 14, y - 14},
                              {f.cx, y + 2}},
                             0.7);
                Paint bib = GarmentPaint(look, pal.main, 16);
                DrawShape(cr, bib);
                Heart(cr, f.cx, y + 24, 18);
                DrawShape(cr, Plain(pal.accent, 1.8));
            } else {
                NeckBow(cr, f, y - 2, 46, pal.accent);
            }
            break;
        }
        case 7: {  // necktie
            SmoothClosed(
                cr, {{f.cx - 7, y - 8}, {f.cx + 7, y - 8}, {f.cx + 11, y + 56}, {f.cx, y + 68}, {f.cx - 11, y + 56}},
                0.3);
            Paint tie = Plain(pal.accent);
            tie.pattern = Pattern::Stripes;
            tie.patternInk = pal.trim;
            tie.patternSize = 12;
            DrawShape(cr, tie);
            // The knot is drawn last to cover the tie's flat top edge: it spans y - 14 to y + 2,
            // and the edge lies at y - 8.
            Ellipse(cr, f.cx, y - 6, 10, 8);
            DrawShape(cr, Plain(pal.accent, 2));
            break;
        }
        default:  // flower garland
            // Seven flowers sag like the pearls, from y - 12 at the ends to y + 16 in the middle.
            // Even ones take the accent colour, so both ends match.
            for (int i = 0; i <= 6; ++i) {
                const double t = i / 6.0;
                const double x = f.cx - f.neckHalf - 14 + (2 * f.neckHalf + 28) * t;
                Flower(cr, x, y - 12 + std::sin(t * kPi) * 28, 12, 5, i);
                DrawShape(cr, Plain(i % 2 ? pal.main : pal.accent, 1.8));
            }
            break;
    }
}

void DrawScarf(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    // KnitScarf ignores the family, so a single one is enough here.
    KnitScarf(cr, f, LookFor(key, number, 1));
}

// Paints from back to front: temples, lenses with their rims, the bridge, and for goggles the
// strap. The rims therefore cover the inner ends of the temples.
void DrawGlasses(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    Look look = LookFor(key, number, 10);
    const Palette& pal = look.palette;
    const double r = f.eyeW * 0.66;
    // Families 0, 3, 6 and 9 get the fixed dark frame, the others the palette's accent.
    const Rgb frame = look.family % 3 == 0 ? Hex(0x5E4A6E) : pal.accent;
    bool tinted = false;
    // Only lays down the outline of one lens as the current path and paints nothing; the loop
    // below fills and strokes it. It also sets `tinted`, so it has to run before the glass colour
    // is chosen. `side` is -1 or 1 and mirrors the offset from the middle of the face.
    auto lens = [&](int side) {
        const double x = f.cx + side * f.eyeDx, y = f.eyeY + 4;
        switch (look.family) {
            case 0:
            case 5:
                Circle(cr, x, y, r);
                break;
            case 1:
                RoundedRect(cr, x - r, y - r * 0.75, 2 * r, 1.5 * r, 10);
                break;
            case 2:
                Heart(cr, x, y + 4, r * 2.3);
                tinted = true;
                break;
            case 3:
                SoftStar(cr, x, y, r * 1.25, r * 0.7, 5);
                tinted = true;
                break;
            case 4:  // cat-eye, lifted at the outer corner
                // Multiplying the x offsets by `side` keeps the lifted corner on the outside. With
                // r = 30 it lies 25.5 above the lens centre, 36 to the right for side 1 and 36 to
                // the left for side -1.
                SmoothClosed(cr,
                             {{x - side * r, y - r * 0.3},
                              {x + side * r * 1.2, y - r * 0.85},
                              {x + side * r, y + r * 0.5},
                              {x, y + r * 0.7},
                              {x - side * r * 0.9, y + r * 0.4}},
                             0.8);
                break;
            case 6:  // half rims
                Ellipse(cr, x, y, r, r * 0.72);
                break;
            case 7:  // goggles
                RoundedRect(cr, x - r * 1.05, y - r * 0.8, 2.1 * r, 1.6 * r, r * 0.7);
                tinted = true;
                break;
            case 8:  // round sunglasses
                Circle(cr, x, y, r * 0.92);
                tinted = true;
                break;
            default:
                Ellipse(cr, x, y, r * 1.05, r * 0.85);
                break;
        }
    };
    // temples reaching to the ears
    for (int side : {-1, 1}) {
        cairo_move_to(cr, f.cx + side * (f.eyeDx + r * 0.9), f.eyeY - 2);
        cairo_line_to(cr, f.cx + side * (f.headRx * 0.96), f.earY - 8);
    }
    // Both temples are in one path by now, so one stroke draws the pair.
    StrokeLine(cr, frame, 4);
    for (int side : {-1, 1}) {
        lens(side);
        // Kept because the half rim has to clear the current path to set up its clip, and then
        // needs the outline again. The copy belongs to this loop and is destroyed at the end of
        // each pass.
        cairo_path_t* shape = cairo_copy_path(cr);
        const Rgb glass = tinted ? Mix(pal.main, Hex(0x4B2B45), 0.35) : Hex(0xFFFFFF);
        SetColour(cr, glass, tinted ? 0.62 : 0.25);
        // The path is preserved because a full rim is stroked from it further down.
        cairo_fill_preserve(cr);
        Gleam(cr, 0.3, 0.28, 0.2, 0.12, 0.8);
        cairo_set_line_width(cr, look.family == 6 ? 3 : 5);
        SetColour(cr, frame);
        if (look.family == 6) {  // only the top half of the rim
            cairo_new_path(cr);
            cairo_save(cr);
            // The clip ends at eyeY + 2, just above the lens centre at eyeY + 4. Clipping uses up
            // the rectangle's path, so the saved outline is added back before the stroke, and the
            // restore lifts the clip for the second lens.
            cairo_rectangle(cr, 0, 0, f.width, f.eyeY + 2);
            cairo_clip(cr);
            cairo_append_path(cr, shape);
            cairo_stroke(cr);
            cairo_restore(cr);
        } else {
            cairo_stroke(cr);
        }
        cairo_path_destroy(shape);
    }
    // The bridge starts 0.8 r from each lens centre, inside a round rim, so no gap shows. Its
    // control points lie 12 above eyeY, which puts the top of the arch 9.5 above it.
    cairo_move_to(cr, f.cx - f.eyeDx + r * 0.8, f.eyeY - 2);
    cairo_curve_to(cr, f.cx - 8, f.eyeY - 12, f.cx + 8, f.eyeY - 12, f.cx + f.eyeDx - r * 0.8, f.eyeY - 2);
    StrokeLine(cr, frame, 4.5);
    if (look.family == 7) {  // goggle strap
        for (int side : {-1, 1}) {
            cairo_move_to(cr, f.cx + side * (f.eyeDx + r), f.eyeY);
            cairo_line_to(cr, f.cx + side * f.headRx, f.eyeY - 4);
        }
        StrokeLine(cr, pal.main, 10);
    }
}

void DrawTail(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    // The 8 matches the switch below, cases 0 to 6 and the default.
    Look look = LookFor(key, number, 8);
    const Palette& pal = look.palette;
    static constexpr Rgb kFur[] = {Hex(0xF6B98A), Hex(0xFFFFFF), Hex(0x8E7A70),
                                   Hex(0xFFD9E6), Hex(0xC9B6F2), Hex(0xF2E0C8)};
    // Odd families take a fur colour by number, so number 8 gives entry 2; even ones use the
    // palette. Only the cat, the puppy and the squirrel use the result. The 6 must equal the
    // table's length, and number must not be negative, since the remainder would be negative too.
    const Rgb fur = look.family % 2 ? kFur[number % 6] : pal.main;
    // Starts 4 inside the edge of the hip, so the tail joins the body. The shapes below are
    // offsets from here, with y growing downwards, so a negative y rises.
    const Point root{f.cx + f.hipHalf - 4, f.hipY - 16};
    Paint p = Plain(fur);
    switch (look.family) {
        case 0:  // cat: long and curling up
            TaperedStroke(
                cr, {root, root + Point{40, 10}, root + Point{78, -30}, root + Point{70, -90}, root + Point{92, -118}},
                16, 15, 12);
            DrawShape(cr, p);
            break;
        case 1: {  // fox: big and fluffy with a white tip
            Polyline spine = {root, root + Point{50, 6}, root + Point{100, -36}, root + Point{112, -110}};
            TaperedStroke(cr, spine, 20, 66, 44);
            DrawShape(cr, Plain(Hex(0xF4A261)));
            // The white tip begins at a height of 96, before the orange stroke ends at 110, and
            // goes on to 136, so it covers the blunt end.
            TaperedStroke(cr, {root + Point{104, -96}, root + Point{112, -118}, root + Point{110, -136}}, 40, 34, 14);
            DrawShape(cr, Plain(Hex(0xFFFFFF)));
            break;
        }
        case 2:  // bunny puff at the hip
            Cloud(cr, root.x + 22, root.y + 8, 58, 52);
            DrawShape(cr, Plain(Hex(0xFFFFFF)));
            break;
        case 3:  // little devil with a heart tip
            TaperedStroke(cr, {root, root + Point{44, 20}, root + Point{86, -10}, root + Point{96, -60}}, 9, 8, 7);
            DrawShape(cr, Plain(Hex(0xB46BD6)));
            Heart(cr, root.x + 98, root.y - 74, 34);
            DrawShape(cr, Plain(Hex(0xB46BD6)));
            break;
        case 4: {  // dragon with spikes
            const Polyline spine = {root, root + Point{46, 16}, root + Point{96, 2}, root + Point{126, -36}};
            // One spike for each stretch of the spine, 40% of the way back from its far point: the
            // first sits at (27.6, 9.6) from the root. The spikes are drawn before the tail, which
            // then hides their bases.
            for (int i = 1; i < 4; ++i) {
                const Point at = Lerp(spine[static_cast<std::size_t>(i)], spine[static_cast<std::size_t>(i - 1)], 0.4);
                cairo_move_to(cr, at.x - 12, at.y - 4);
                cairo_line_to(cr, at.x, at.y - 28);
                cairo_line_to(cr, at.x + 12, at.y - 4);
                cairo_close_path(cr);
                DrawShape(cr, Plain(pal.accent, 2));
            }
            TaperedStroke(cr, spine, 30, 24, 6);
            DrawShape(cr, Plain(pal.main));
            break;
        }
        case 5:  // puppy: short curl up
            TaperedStroke(cr, {root, root + Point{30, -10}, root + Point{44, -44}, root + Point{30, -64}}, 16, 18, 8);
            DrawShape(cr, p);
            break;
        case 6: {  // pony: a tail of hair strands
            // Each strand starts 4 lower than the one before and ends 10 further out, at 60, 70
            // and 80. The middle one takes the trim colour, so the strands stay distinct where
            // they overlap.
            for (int i = 0; i < 3; ++i) {
                TaperedStroke(cr,
                              {root + Point{0, i * 4.0}, root + Point{40, 20 + i * 8.0},
                               root + Point{70, 70 + i * 10.0}, root + Point{60 + i * 10.0, 130}},
                              14, 22, 4);
                DrawShape(cr, Plain(i == 1 ? pal.trim : pal.main));
            }
            break;
        }
        default: {  // squirrel: a big curl
            // The spine climbs to 130 above the root, then turns back inwards and down to (52,
            // -100), which forms the curl.
            TaperedStroke(cr,
                          {root, root + Point{50, 20}, root + Point{110, -20}, root + Point{110, -100},
                           root + Point{70, -130}, root + Point{52, -100}},
                          20, 56, 34);
            Paint curl = Plain(fur);
            curl.pattern = Pattern::Stripes;
            curl.patternInk = Lighten(fur, 0.4);
            curl.patternSize = 22;
            DrawShape(cr, curl);
            break;
        }
    }
}

}  // namespace artgen
