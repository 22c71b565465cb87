/*
 * Builds outlines on the current cairo path and leaves filling or stroking to the caller. Earlier
 * path content is kept, so several shapes can be gathered and painted in one go. Shapes with
 * straight or hand-set edges issue cairo calls themselves; the soft ones compute a list of points
 * and pass it to SmoothClosed, which threads Bezier curves through them. Since y grows downward,
 * rising angles turn clockwise on screen, and subtracting a quarter turn makes a shape start at
 * its top.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Caps the radius so that opposite corners cannot overlap: 100 by 40 with radius 60 uses 20
    // and becomes a pill.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path the first arc would be joined by a line to wherever the path stood
    // before. The straight sides come from the same habit of cairo_arc: it draws a line to its own
    // start.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A scale of zero would put the cairo context into an error state, after which it draws
    // nothing more.
    if (rx <= 0 || ry <= 0) return;
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Points are transformed as they are added, so the ellipse stays while the scale goes. A later
    // stroke therefore keeps an even line width.
    cairo_restore(cr);
    cairo_close_path(cr);
}

// Two half circles facing away from each other, joined by straight sides. For b directly to the
// right of a the angle is 0: the arc at b runs from -90 to 90 degrees, the one at a from 90 to
// 270. Different radii make the sides slant.
void Capsule(cairo_t* cr, Point a, double ra, Point b, double rb) {
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x, b.y, rb, angle - kPi / 2, angle + kPi / 2);
    cairo_arc(cr, a.x, a.y, ra, angle + kPi / 2, angle + 1.5 * kPi);
    cairo_close_path(cr);
}

namespace {
// Draws from p1 to p2 and expects the path to stand at p1 already; p0 and p3 only steer the
// direction at the ends. Tension 1 gives a Catmull-Rom curve, 0 a straight line. With p0 at (0, 0)
// and p2 at (12, 0), tension 1 puts the first control point 2 units to the right of p1.
void CurveSegment(cairo_t* cr, Point p0, Point p1, Point p2, Point p3, double tension) {
    const double k = tension / 6.0;
    const Point c1 = p1 + (p2 - p0) * k;
    const Point c2 = p2 - (p3 - p1) * k;
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
}
}  // namespace

void SmoothClosed(cairo_t* cr, const Polyline& pts, double tension) {
    const std::size_t n = pts.size();
    // Fewer than three points enclose no area, so the path is left as it was.
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    // The indexes wrap around, so the seam is as smooth as the rest: with four points, the first
    // segment uses points 3, 0, 1 and 2.
    for (std::size_t i = 0; i < n; ++i)
        CurveSegment(cr, pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n], tension);
    cairo_close_path(cr);
}

// With moveFirst false, a straight line leads from the current point to the first one, so the
// curve can continue an outline already begun. The path is left open for the caller to extend or
// close.
void SmoothOpen(cairo_t* cr, const Polyline& pts, bool moveFirst) {
    const std::size_t n = pts.size();
    if (n < 2) return;
    if (moveFirst)
        cairo_move_to(cr, pts[0].x, pts[0].y);
    else
        cairo_line_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // At either end there is no outer neighbour, so the end point stands in for it.
        const Point p0 = i == 0 ? pts[0] : pts[i - 1];
        const Point p3 = i + 2 < n ? pts[i + 2] : pts[n - 1];
        CurveSegment(cr, p0, pts[i], pts[i + 1], p3, 1.0);
    }
}

// The notch lies 0.25 s above the centre and the tip 0.42 s below. The last two curves mirror the
// first two in reverse order, so a change on one side needs its twin on the other.
void Heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.42 * s);
    cairo_curve_to(cr, cx - 0.15 * s, cy + 0.25 * s, cx - 0.52 * s, cy + 0.05 * s, cx - 0.5 * s, cy - 0.17 * s);
    cairo_curve_to(cr, cx - 0.49 * s, cy - 0.42 * s, cx - 0.14 * s, cy - 0.5 * s, cx, cy - 0.25 * s);
    cairo_curve_to(cr, cx + 0.14 * s, cy - 0.5 * s, cx + 0.49 * s, cy - 0.42 * s, cx + 0.5 * s, cy - 0.17 * s);
    cairo_curve_to(cr, cx + 0.52 * s, cy + 0.05 * s, cx + 0.15 * s, cy + 0.25 * s, cx, cy + 0.42 * s);
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Outer and inner corners alternate at steps of 180 degrees divided by points, which is 36
        // for five points. At rotation 0 the first tip points straight up.
        const double a = rotation - kPi / 2 + i * kPi / points;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Uses the same corners as Star but rounds them. The curve still passes through each corner, so
// outer and inner keep their meaning.
void SoftStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    Polyline pts;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = rotation - kPi / 2 + i * kPi / points;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    SmoothClosed(cr, pts, 0.45);
}

// Both control points of each side sit on the same spot near the centre, which pulls the sides
// inward and leaves four thin tips. A tip is s away from the centre, so the whole is 2 s across.
void Sparkle(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + 0.12 * s, cy - 0.12 * s, cx + 0.12 * s, cy - 0.12 * s, cx + s, cy);
    cairo_curve_to(cr, cx + 0.12 * s, cy + 0.12 * s, cx + 0.12 * s, cy + 0.12 * s, cx, cy + s);
    cairo_curve_to(cr, cx - 0.12 * s, cy + 0.12 * s, cx - 0.12 * s, cy + 0.12 * s, cx - s, cy);
    cairo_curve_to(cr, cx - 0.12 * s, cy - 0.12 * s, cx - 0.12 * s, cy - 0.12 * s, cx, cy - s);
    cairo_close_path(cr);
}

void Flower(cairo_t* cr, double cx, double cy, double radius, int petals, double rotation) {
    Polyline pts;
    const int steps = petals * 12;
    for (int i = 0; i < steps; ++i) {
        const double a = rotation + 2 * kPi * i / steps;
        // The absolute cosine peaks once per petal, moving the edge between 0.62 and 1 times
        // radius. Five petals give 60 points with a peak every 72 degrees.
        const double r = radius * (0.62 + 0.38 * std::fabs(std::cos(petals * a / 2)));
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    SmoothClosed(cr, pts);
}

// Seven bumps swell an ellipse by up to 16 percent, with eight points for each bump. A positive
// sine is the lower half, since y grows downward. With h 100 the outline lies about 56 above the
// centre at the top but only 42 below it at the bottom.
void Cloud(cairo_t* cr, double cx, double cy, double w, double h) {
    Polyline pts;
    const int bumps = 7;
    for (int i = 0; i < bumps * 8; ++i) {
        const double a = 2 * kPi * i / (bumps * 8);
        const double bump = 1.0 + 0.16 * std::fabs(std::sin(bumps * a / 2));
        const double squash = std::sin(a) > 0 ? 0.75 : 1.0;  // flatter bottom
        pts.push_back({cx + w / 2 * std::cos(a) * bump, cy + h / 2 * std::sin(a) * bump * squash});
    }
    SmoothClosed(cr, pts);
}

void Moon(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0.5 * kPi - 0.05, 1.5 * kPi + 0.05);
    // Ends on the very point where the arc began, so closing adds no visible edge. The start angle
    // of the arc and the angle used here must change together.
    cairo_curve_to(cr, cx + 0.55 * r, cy - 0.75 * r, cx + 0.55 * r, cy + 0.75 * r, cx + r * std::cos(0.5 * kPi - 0.05),
                   cy + r * std::sin(0.5 * kPi - 0.05));
    cairo_close_path(cr);
}

// The tip is 1.6 r above the centre and the round end 1.2 r below, so the drop is 2.8 r tall and
// sits a little high around cy.
void Drop(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - 1.6 * r);
    cairo_curve_to(cr, cx + 0.4 * r, cy - 0.9 * r, cx + r, cy - 0.4 * r, cx + r, cy + 0.2 * r);
    cairo_arc(cr, cx, cy + 0.2 * r, r, 0, kPi);
    cairo_curve_to(cr, cx - r, cy - 0.4 * r, cx - 0.4 * r, cy - 0.9 * r, cx, cy - 1.6 * r);
    cairo_close_path(cr);
}

// The side corners lie 0.12 h above the centre, which makes the lower part longer. The low tension
// only just softens the edges.
void Diamond(cairo_t* cr, double cx, double cy, double w, double h) {
    SmoothClosed(cr, {{cx, cy - h / 2}, {cx + w / 2, cy - h * 0.12}, {cx, cy + h / 2}, {cx - w / 2, cy - h * 0.12}},
                 0.25);
}

void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        // The first corner points up at rotation 0, so four sides give a square standing on its
        // tip.
        const double a = rotation - kPi / 2 + 2 * kPi * i / sides;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Bolt(cairo_t* cr, double cx, double cy, double s) {
    // Corners in units of s around the centre, one s tall in all. The loop count of 6 must follow
    // the length of this table.
    const Point p[] = {{0.12, -0.5}, {-0.3, 0.06}, {-0.02, 0.06}, {-0.14, 0.5}, {0.3, -0.08}, {0.02, -0.08}};
    cairo_new_sub_path(cr);
    for (int i = 0; i < 6; ++i) {
        if (i == 0)
            cairo_move_to(cr, cx + p[i].x * s, cy + p[i].y * s);
        else
            cairo_line_to(cr, cx + p[i].x * s, cy + p[i].y * s);
    }
    cairo_close_path(cr);
}

// The circles are 0.24 s from the centre with a radius of 0.26 s, so they overlap in the middle
// and reach out to 0.5 s.
void Clover(cairo_t* cr, double cx, double cy, double s) {
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        Circle(cr, cx + std::cos(a) * 0.24 * s, cy + std::sin(a) * 0.24 * s, 0.26 * s);
    }
}

// Pad and toes are separate outlines on one path. The outer toes reach 0.45 s to each side, so the
// paw stays within s in width.
void Paw(cairo_t* cr, double cx, double cy, double s) {
    Ellipse(cr, cx, cy + 0.15 * s, 0.3 * s, 0.25 * s);
    Circle(cr, cx - 0.33 * s, cy - 0.12 * s, 0.12 * s);
    Circle(cr, cx - 0.12 * s, cy - 0.32 * s, 0.12 * s);
    Circle(cr, cx + 0.12 * s, cy - 0.32 * s, 0.12 * s);
    Circle(cr, cx + 0.33 * s, cy - 0.12 * s, 0.12 * s);
}

void MusicNote(cairo_t* cr, double cx, double cy, double s) {
    Ellipse(cr, cx - 0.16 * s, cy + 0.3 * s, 0.2 * s, 0.15 * s);
    // The stem begins at -0.01 s while the head reaches 0.04 s, and the flag starts inside the
    // stem at 0.05 s, so the three parts overlap instead of leaving gaps.
    RoundedRect(cr, cx - 0.01 * s, cy - 0.45 * s, 0.08 * s, 0.78 * s, 0.03 * s);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx + 0.05 * s, cy - 0.45 * s);
    cairo_curve_to(cr, cx + 0.25 * s, cy - 0.35 * s, cx + 0.35 * s, cy - 0.2 * s, cx + 0.3 * s, cy - 0.02 * s);
    cairo_curve_to(cr, cx + 0.25 * s, cy - 0.18 * s, cx + 0.15 * s, cy - 0.25 * s, cx + 0.05 * s, cy - 0.25 * s);
    cairo_close_path(cr);
}

void Bow(cairo_t* cr, double cx, double cy, double w, double h) {
    const double k = w * 0.09;
    // The sign of side flips only the x offsets, so one set of numbers shapes both loops.
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx + side * k, cy - h * 0.12);
        cairo_curve_to(cr, cx + side * w * 0.25, cy - h * 0.7, cx + side * w * 0.55, cy - h * 0.55, cx + side * w * 0.5,
                       cy);
        cairo_curve_to(cr, cx + side * w * 0.55, cy + h * 0.55, cx + side * w * 0.25, cy + h * 0.7, cx + side * k,
                       cy + h * 0.12);
        cairo_close_path(cr);
    }
    Ellipse(cr, cx, cy, k * 1.3, h * 0.22);
}

void Crown(cairo_t* cr, double cx, double cy, double w, double h) {
    const double l = cx - w / 2, r = cx + w / 2, t = cy - h / 2, b = cy + h / 2;
    // The outline exceeds the given box: the outer tips lean out by 0.04 w and the middle one
    // rises 0.05 h above it. With w 100 the outer tips are 108 apart.
    SmoothClosed(cr,
                 {{l, b},
                  {l - w * 0.04, t + h * 0.1},
                  {l + w * 0.25, t + h * 0.5},
                  {cx, t - h * 0.05},
                  {r - w * 0.25, t + h * 0.5},
                  {r + w * 0.04, t + h * 0.1},
                  {r, b}},
                 0.35);
}

}  // namespace artgen

namespace artgen {

// The control point c comes between the two ends in the argument list. The curve bends towards c
// without reaching it: for (0, 0), (10, 20) and (20, 0) the middle is (10, 10). It returns steps +
// 1 points and needs steps of at least 1.
Polyline QuadPoints(Point a, Point c, Point b, int steps) {
    Polyline pts;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1 - t;
        pts.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
    }
    return pts;
}

namespace {
// Extra points along a Catmull-Rom curve through the spine, so bends stay round.
Polyline Densify(const Polyline& pts, int steps) {
    const std::size_t n = pts.size();
    if (n < 3) return pts;
    Polyline out;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Point p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[i + 2 < n ? i + 2 : n - 1];
        // Stops short of t = 1, because that point opens the next stretch; only the very last
        // point is added by hand. Four points at 6 steps thus give 3 * 6 + 1 = 19, with the
        // originals among them.
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps, t2 = t * t, t3 = t2 * t;
            out.push_back({0.5 * (2 * p1.x + (p2.x - p0.x) * t + (2 * p0.x - 5 * p1.x + 4 * p2.x - p3.x) * t2 +
                                  (3 * p1.x - p0.x - 3 * p2.x + p3.x) * t3),
                           0.5 * (2 * p1.y + (p2.y - p0.y) * t + (2 * p0.y - 5 * p1.y + 4 * p2.y - p3.y) * t2 +
                                  (3 * p1.y - p0.y - 3 * p2.y + p3.y) * t3)});
        }
    }
    out.push_back(pts[n - 1]);
    return out;
}
}  // namespace

// Turns a spine into one closed outline by setting a point to either side of each spine point,
// half the local width away. Spines of three to seven points are refined first, so three become
// 13; fewer than two points add nothing.
void TaperedStroke(cairo_t* cr, const Polyline& rawSpine, double startWidth, double middleWidth, double endWidth) {
    const Polyline spine = rawSpine.size() < 8 ? Densify(rawSpine, 6) : rawSpine;
    const std::size_t n = spine.size();
    if (n < 2) return;
    Polyline left, right;
    for (std::size_t i = 0; i < n; ++i) {
        // The direction is taken from the neighbours on both sides, or from the end point and its
        // one neighbour at the ends.
        const Point prev = spine[i == 0 ? 0 : i - 1];
        const Point next = spine[i + 1 < n ? i + 1 : n - 1];
        Point dir = next - prev;
        // The lower bound avoids a division by zero where neighbouring points coincide.
        const double len = std::max(1e-6, Length(dir));
        dir = dir * (1.0 / len);
        const Point normal{-dir.y, dir.x};
        const double t = static_cast<double>(i) / (n - 1);
        // The width changes linearly in two halves: with 4, 10 and 2 it is 7 a quarter of the way
        // along and 6 at three quarters.
        const double width = t < 0.5 ? startWidth + (middleWidth - startWidth) * (t / 0.5)
                                     : middleWidth + (endWidth - middleWidth) * ((t - 0.5) / 0.5);
        left.push_back(spine[i] + normal * (width / 2));
        right.push_back(spine[i] - normal * (width / 2));
    }
    // round caps: one point beyond each end of the spine
    auto beyond = [](Point tip, Point from, double half) {
        Point d = tip - from;
        const double len = std::max(1e-6, Length(d));
        return tip + d * (half * 0.8 / len);
    };
    // The order makes a single loop: along the left side, around the end cap, back along the right
    // side in reverse, then around the start cap. Appending the right side forwards would make the
    // outline cross itself.
    Polyline outline = left;
    outline.push_back(beyond(spine[n - 1], spine[n - 2], endWidth / 2));
    outline.insert(outline.end(), right.rbegin(), right.rend());
    outline.push_back(beyond(spine[0], spine[1], startWidth / 2));
    SmoothClosed(cr, outline, 0.6);
}

}  // namespace artgen
