/*
 * Draws front and back hair for a numbered family, with later shapes covering earlier ones. The
 * front function takes its random values first, then draws locks, buns or tails, and finally lays
 * the cap over their roots, closed along the fringe that the family chose. Strand lines and shine
 * are clipped to that cap. The back function builds most families from one shared mass and adds
 * tails, braids or curls on top. Both advance the caller's Rng, so changing the order or number of
 * draws changes the hair that a given state produces.
 */
#include "hair.h"

#include <cmath>

#include "paint.h"
#include "shapes.h"

namespace artgen {
namespace {

Paint HairPaint(const HairInk& ink) {
    Paint p = Plain(ink.fill, 3.2);
    p.lineColour = ink.line;
    p.sheen = 0.15;
    // The front hair gets its highlight from Shine instead.
    p.gloss = false;
    return p;
}

// Angles follow cairo's downward y axis: 180 is the left end, 270 the top and 0 the right end.
Point OnEllipse(Point c, double rx, double ry, double degrees) {
    const double a = degrees * kPi / 180;
    return {c.x + rx * std::cos(a), c.y + ry * std::sin(a)};
}

// The fringe from the right temple to the left one: tips hang down, notches go up.
Polyline Fringe(const Figure& f, int strands, double tipY, double notchDepth, double slant, double parting) {
    Polyline pts;
    const double left = f.cx - f.headRx * 0.86, right = f.cx + f.headRx * 0.86;
    // Gives 2 * strands + 1 points, notches at the even indices and tips at the odd ones, so both
    // ends are notches. With 5 strands the tips are 1, 3, 5, 7 and 9. strands must be above zero,
    // since t divides by it.
    for (int i = 0; i <= strands * 2; ++i) {
        const double t = static_cast<double>(i) / (strands * 2);
        // Runs right to left because CapPath reaches the right temple just before it appends these
        // points.
        const double x = right + (left - right) * t;
        const bool tip = i % 2 == 1;
        const double edge = std::pow(std::fabs(t - 0.5) * 2, 2.0);  // the fringe rises towards the temples
        // A positive slant raises the right end and lowers the left: a slant of 40 moves them 20
        // up and 20 down.
        double y = tipY - edge * f.headRy * 0.35 + slant * (t - 0.5);
        if (!tip) y -= notchDepth;
        // Notches within 0.12 of the head radius from the parting are cut deeper, to 1.8 times
        // notchDepth in all, which opens the fringe there.
        if (std::fabs(x - (f.cx + parting)) < f.headRx * 0.12 && !tip) y -= notchDepth * 0.8;
        pts.push_back({x, y});
    }
    return pts;
}

// The hair over the crown down to the temples, closed by the fringe.
void CapPath(cairo_t* cr, const Figure& f, const Polyline& fringe, double volume) {
    const Point c{f.cx, f.head.y - 6};
    // Volume scales the hair's thickness, not the head: 1.5 adds 18 at the sides and 27 on top.
    const double rx = f.headRx + 12 * volume, ry = f.headRy + 18 * volume;
    Polyline pts;
    pts.push_back({f.cx - f.headRx - 10 * volume, f.head.y + f.headRy * 0.05});
    // Eleven points from the left temple over the crown to the right one. The direction has to
    // match the fringe, which brings the outline back to the left.
    for (double deg = 195; deg <= 345; deg += 15) pts.push_back(OnEllipse(c, rx, ry, deg));
    pts.push_back({f.cx + f.headRx + 10 * volume, f.head.y + f.headRy * 0.05});
    pts.insert(pts.end(), fringe.begin(), fringe.end());
    SmoothClosed(cr, pts, 0.75);
}

void StrandLines(cairo_t* cr, const Figure& f, const Polyline& fringe, double parting, const HairInk& ink) {
    const Point crown{f.cx + parting, f.head.y - f.headRy - 4};
    // Follows the inner notches and skips the two at the temples: 5 strands give lines to points
    // 2, 4, 6 and 8. Writing the test as i + 2 keeps a short fringe from wrapping the unsigned
    // size.
    for (std::size_t i = 2; i + 2 < fringe.size(); i += 2) {
        const Point end = fringe[i] + Point{0, -6};
        // Pushes the middle sideways by 18% of the line's horizontal run, so strands bow away from
        // the parting.
        const Point mid = Lerp(crown, end, 0.55) + Point{(end.x - crown.x) * 0.18, 0};
        SmoothOpen(cr, {Lerp(crown, end, 0.3), mid, end});
    }
    StrokeLine(cr, ink.shade, 2.4, 0.9);
}

// The glossy ring across the crown.
void Shine(cairo_t* cr, const Figure& f) {
    const Point c{f.cx, f.head.y - 6};
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (auto [from, to] :
         {std::pair{212.0, 236.0}, std::pair{248.0, 262.0}, std::pair{276.0, 300.0}, std::pair{312.0, 326.0}}) {
        // Starts a separate dash; without it the first line_to would join this arc to the previous
        // one.
        cairo_new_sub_path(cr);
        for (double d = from; d <= to; d += 2) {
            const Point p = OnEllipse(c, f.headRx * 0.82, f.headRy * 0.72, d);
            cairo_line_to(cr, p.x, p.y);
        }
    }
    cairo_set_line_width(cr, 9);
    SetColour(cr, Hex(0xFFFFFF), 0.75);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Curl moves the tips: a positive value turns them in towards the face, 0 leaves them nearly
// straight, and a negative one, as in the bob, flicks them outwards.
void SideLocks(cairo_t* cr, const Figure& f, double endY, double width, double curl, const HairInk& ink) {
    for (int side : {-1, 1}) {
        const double x = f.cx + side * (f.headRx * 0.9);
        const Polyline spine = {{x, f.head.y - f.headRy * 0.3},
                                {x + side * 8, (f.head.y + endY) / 2},
                                {x + side * (2 - curl), endY - 8},
                                {x - side * curl, endY}};
        TaperedStroke(cr, spine, width, width * 0.85, 8);
        DrawShape(cr, HairPaint(ink));
    }
}

// Lean is a signed factor, so -1 mirrors the whole curl. The tip ends lower than the bend, which
// makes the lock droop.
void Ahoge(cairo_t* cr, const Figure& f, double lean, const HairInk& ink) {
    const Point root{f.cx + lean * 10, f.head.y - f.headRy - 12};
    TaperedStroke(cr, {root, root + Point{lean * 18, -32}, root + Point{lean * 42, -38}, root + Point{lean * 40, -20}},
                  10, 7, 2);
    DrawShape(cr, HairPaint(ink));
}

void Bun(cairo_t* cr, Point at, double r, const HairInk& ink) {
    Circle(cr, at.x, at.y, r);
    DrawShape(cr, HairPaint(ink));
    cairo_arc(cr, at.x, at.y, r * 0.6, kPi * 1.1, kPi * 1.6);
    StrokeLine(cr, ink.shade, 2.5);
}

// Sideways offsets scale with width and side: a width of 54 swings out by 54 at 60% of the length
// and comes back to about 22 at the tip.
void HangingTail(cairo_t* cr, Point root, double length, double width, int side, const HairInk& ink) {
    TaperedStroke(cr,
                  {root, root + Point{side * width * 0.9, length * 0.2}, root + Point{side * width * 1.0, length * 0.6},
                   root + Point{side * width * 0.4, length}},
                  width * 0.8, width * 1.2, 6);
    DrawShape(cr, HairPaint(ink));
    SmoothOpen(cr, {root + Point{0, length * 0.15}, root + Point{side * width * 0.5, length * 0.5},
                    root + Point{side * width * 0.1, length * 0.85}});
    StrokeLine(cr, ink.shade, 2.4);
}

}  // namespace

HairInk PaleHair() { return {Hex(0xF9F5F3), Hex(0xD9CACA), Hex(0x9E878B)}; }

HairInk HairInkOf(Rgb colour) { return {colour, Darken(colour, 0.18), OutlineOf(colour)}; }

void DrawFrontHair(cairo_t* cr, const Figure& f, int family, Rng& rng, const HairInk& ink) {
    // All four random values are drawn before the switch, whether or not the family uses them, so
    // every family advances the Rng by the same calls.
    const double parting = rng.Range(-0.35, 0.35) * f.headRx;
    // Puts the tips 21 to 29 above the brow line before the family's own adjustment.
    const double tipY = f.browY - 24 + rng.Range(-5, 3);  // the brows stay visible
    const bool ahoge = rng.Chance(0.35);
    const double lockEnd = f.chinY + rng.Range(-50, 10);
    Polyline fringe;
    double volume = 1.0;
    switch (family) {
        case 0:  // blunt hime fringe, straight locks
            SideLocks(cr, f, lockEnd + 30, 34, 0, ink);
            fringe = Fringe(f, 7, tipY + 4, 7, 0, 0);
            break;
        case 1:  // swept to one side
            SideLocks(cr, f, lockEnd, 28, 6, ink);
            // The sweep follows the sign of the parting, so a parting right of the axis lifts the
            // right end of the fringe.
            fringe = Fringe(f, 5, tipY, 26, 40 * (parting > 0 ? 1 : -1), parting);
            break;
        case 2:  // parted in the middle, curtains
            SideLocks(cr, f, lockEnd + 20, 30, 4, ink);
            fringe = Fringe(f, 4, tipY + 2, 30, 0, 0);
            // With 4 strands there are 9 points, and index 4 is the middle notch. An odd strand
            // count would put a tip there, so the curtain parting needs an even one.
            fringe[fringe.size() / 2].y -= f.headRy * 0.35;
            break;
        case 3:  // fluffy curls
            volume = 1.5;
            for (int side : {-1, 1})
                for (int i = 0; i < 3; ++i) {
                    Circle(cr, f.cx + side * (f.headRx * 0.95 + 6), f.head.y - 10 + i * 34, 26 - i * 3);
                    DrawShape(cr, HairPaint(ink));
                }
            fringe = Fringe(f, 6, tipY - 2, 14, 0, parting);
            break;
        case 4:  // spiky, boyish
            fringe = Fringe(f, 5, tipY + 6, 34, 10, parting);
            volume = 1.3;
            break;
        case 5:  // wispy anime strands
            SideLocks(cr, f, lockEnd, 26, 8, ink);
            fringe = Fringe(f, 6, tipY + 4, 30, -12, parting);
            break;
        case 6:  // round bob
            volume = 1.6;
            // Uses a fixed end just above the chin in place of the random lockEnd, so bobs keep
            // their length.
            SideLocks(cr, f, f.chinY - 20, 46, -10, ink);
            fringe = Fringe(f, 8, tipY - 2, 9, 0, 0);
            break;
        case 7:  // short pixie
            fringe = Fringe(f, 4, tipY - 10, 22, 24, parting);
            volume = 0.9;
            break;
        case 8:  // two buns on top
            for (int side : {-1, 1})
                Bun(cr, {f.cx + side * f.headRx * 0.72, f.head.y - f.headRy * 0.92}, f.headRx * 0.3, ink);
            SideLocks(cr, f, lockEnd, 24, 6, ink);
            fringe = Fringe(f, 6, tipY, 22, 0, parting);
            break;
        case 9:  // twin tails tied at the temples
            for (int side : {-1, 1})
                HangingTail(cr, {f.cx + side * (f.headRx * 0.86), f.head.y - f.headRy * 0.62}, f.height * 0.42, 54,
                            side, ink);
            fringe = Fringe(f, 6, tipY, 24, 0, parting);
            break;
        case 10:  // one side ponytail
            HangingTail(cr, {f.cx + f.headRx * 0.95, f.head.y - f.headRy * 0.35}, f.height * 0.32, 52, 1, ink);
            SideLocks(cr, f, lockEnd, 24, 4, ink);
            fringe = Fringe(f, 5, tipY + 2, 24, 24, parting);
            break;
        // Also catches any family number outside 0 to 10. Seven points sampled from a sine make
        // the wave, mirrored between the two sides.
        default:  // wavy long locks
            for (int side : {-1, 1}) {
                const double x = f.cx + side * f.headRx * 0.92;
                Polyline spine;
                for (int i = 0; i <= 6; ++i)
                    spine.push_back({x + side * 10 * std::sin(i * 1.2),
                                     f.head.y - f.headRy * 0.3 + i * (f.chinY + 50 - f.head.y) / 6});
                TaperedStroke(cr, spine, 34, 30, 10);
                DrawShape(cr, HairPaint(ink));
            }
            fringe = Fringe(f, 5, tipY + 2, 20, -20, parting);
            break;
    }
    CapPath(cr, f, fringe, volume);
    // Copied before DrawShape because the same outline is needed again as the clip. The copy is
    // owned here and must be destroyed.
    cairo_path_t* cap = cairo_copy_path(cr);
    DrawShape(cr, HairPaint(ink));
    cairo_save(cr);
    cairo_append_path(cr, cap);
    // Keeps strands and shine inside the hair. The clip lasts until the restore, so both have to
    // be drawn before it.
    cairo_clip(cr);
    StrandLines(cr, f, fringe, parting, ink);
    Shine(cr, f);
    cairo_restore(cr);
    cairo_path_destroy(cap);
    // Drawn after the restore, since it stands above the cap and the clip would cut it off.
    if (ahoge) Ahoge(cr, f, parting > 0 ? 1 : -1, ink);
}

void DrawBackHairShape(cairo_t* cr, const Figure& f, int family, Rng& rng, const HairInk& ink) {
    Paint back = HairPaint(ink);
    // Mixing in some shade sets the back hair apart from the front hair of the same ink.
    back.fill = Mix(ink.fill, ink.shade, 0.35);
    const double top = f.head.y - f.headRy - 20;
    const double wide = f.headRx + 22;
    const double c = f.cx;
    // The outline runs from the top centre down the right side, along the hem from right to left
    // and up the left side. Spread sets the hem's half width as a factor of wide, and bottom is
    // the level of the lowest tips.
    auto mass = [&](double bottom, double spread, int tips, double wave) {
        Polyline pts;
        pts.push_back({c, top});
        pts.push_back({c + wide * 0.8, top + f.headRy * 0.3});
        pts.push_back({c + wide, f.head.y + f.headRy * 0.2});
        // Wave lowers this point and raises its partner on the left, so a non-zero value makes the
        // two sides uneven.
        pts.push_back({c + wide * spread, (f.head.y + bottom) / 2 + wave});
        for (int i = 0; i <= tips * 2; ++i) {
            const double t = static_cast<double>(i) / (tips * 2);
            const double x = c + wide * spread * (1 - 2 * t);
            // Even points sit 26 higher as notches, and the hem rises by up to 15 more at the
            // sides. With 3 tips, point 3 is the centre tip and reaches bottom exactly.
            pts.push_back({x, bottom - (i % 2 ? 0 : 26) - std::fabs(t - 0.5) * 30});
        }
        pts.push_back({c - wide * spread, (f.head.y + bottom) / 2 - wave});
        pts.push_back({c - wide, f.head.y + f.headRy * 0.2});
        pts.push_back({c - wide * 0.8, top + f.headRy * 0.3});
        SmoothClosed(cr, pts, 0.8);
        DrawShape(cr, back);
        for (int side : {-1, 1}) {
            SmoothOpen(cr, {{c + side * wide * 0.5, f.head.y + f.headRy * 0.4},
                            {c + side * wide * spread * 0.7, bottom - 40}});
        }
        StrokeLine(cr, ink.shade, 2.6);
    };
    // Drawn for every family, including those with a fixed length, so the Rng advances equally.
    const double length = rng.Range(-20, 20);
    switch (family) {
        case 0:
            mass(f.waistY + 40 + length, 0.95, 3, 0);
            break;  // long and straight
        case 1:
            mass(f.waistY + 20 + length, 1.05, 4, 18);
            break;  // long and wavy
        case 2:
            mass(f.chinY + 20, 1.0, 3, 0);
            break;  // bob
        case 3: {   // high ponytail
            mass(f.chinY - 10, 0.95, 2, 0);
            TaperedStroke(cr,
                          {{c + 20, top + 10},
                           {c + wide * 0.9, top + 60},
                           {c + wide * 1.15, f.chinY},
                           {c + wide * 0.9, f.waistY + length}},
                          60, 70, 10);
            DrawShape(cr, back);
            break;
        }
        case 4:  // twin tails
            mass(f.chinY - 20, 0.95, 2, 0);
            for (int side : {-1, 1}) {
                const Point root{c + side * wide * 0.85, f.head.y - f.headRy * 0.5};
                TaperedStroke(cr,
                              {root, root + Point{side * 60.0, 90}, root + Point{side * 70.0, 220},
                               root + Point{side * 30.0, 330 + length}},
                              60, 74, 10);
                DrawShape(cr, back);
                Bow(cr, root.x, root.y, 40, 30);
                // Uses a heavier mix of shade than the tails, so the bow shows up against them.
                DrawShape(cr, Plain(Mix(ink.fill, ink.shade, 0.6), 2));
            }
            break;
        case 5:  // two braids
            mass(f.chinY - 20, 0.95, 2, 0);
            for (int side : {-1, 1}) {
                for (int i = 0; i < 7; ++i) {
                    const double y = f.chinY - 30 + i * 30;
                    // Links are 30 apart but 19 high either side of their centre, so neighbours
                    // overlap by 8. Alternating 4 out and 4 in gives the plait, and the width
                    // shrinks from 22 to 14.8 downwards.
                    Ellipse(cr, c + side * (wide * 0.78 + (i % 2 ? 4 : -4)), y, 22 - i * 1.2, 19);
                    DrawShape(cr, back);
                }
            }
            break;
        case 6: {  // big fluffy cloud of curls
            Polyline pts;
            for (int i = 0; i < 40; ++i) {
                const double a = 2 * kPi * i / 40;
                // Forty points sample ten waves four times each, as 0, 1, 0, -1. Twenty points
                // would land on the zeros and lose the curls, so the two numbers belong together.
                const double bump = 1 + 0.07 * std::sin(a * 10);
                pts.push_back(
                    {c + (wide + 30) * std::cos(a) * bump, f.head.y + 10 + (f.headRy + 60) * std::sin(a) * bump});
            }
            SmoothClosed(cr, pts);
            DrawShape(cr, back);
            break;
        }
        case 7:  // low bun
            mass(f.chinY - 10, 0.95, 2, 0);
            Circle(cr, c + wide * 0.55, f.chinY - 10, 44);
            DrawShape(cr, back);
            break;
        case 8:
            mass(f.hipY + 80 + length, 0.98, 5, 6);
            break;  // very long, princess
        // Takes family 9 and any number outside the range.
        default:    // ringlet curls
            mass(f.chinY - 20, 0.95, 2, 0);
            for (int side : {-1, 1})
                for (int i = 0; i < 5; ++i) {
                    Ellipse(cr, c + side * (wide * 0.8 + (i % 2 ? 10 : -6)), f.chinY - 10 + i * 34, 30 - i * 3, 20);
                    DrawShape(cr, back);
                }
            break;
    }
}

}  // namespace artgen
