#pragma once
// Path builders: each adds one closed sub-path to the current cairo path and
// leaves filling and stroking to the caller.
#include <cairo.h>

#include "geometry.h"

namespace artgen {

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
inline void Circle(cairo_t* cr, double cx, double cy, double r) { Ellipse(cr, cx, cy, r, r); }
// A rounded segment from a (radius ra) to b (radius rb): limbs, sleeves, strands.
void Capsule(cairo_t* cr, Point a, double ra, Point b, double rb);
// A closed curve through the points (Catmull-Rom), so shapes stay soft.
void SmoothClosed(cairo_t* cr, const Polyline& points, double tension = 1.0);
// An open curve through the points, continuing the current path.
void SmoothOpen(cairo_t* cr, const Polyline& points, bool moveFirst = true);

void Heart(cairo_t* cr, double cx, double cy, double size);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
// A star with rounded tips.
void SoftStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
void Sparkle(cairo_t* cr, double cx, double cy, double size);  // four-pointed twinkle
void Flower(cairo_t* cr, double cx, double cy, double radius, int petals, double rotation = 0);
void Cloud(cairo_t* cr, double cx, double cy, double w, double h);
void Moon(cairo_t* cr, double cx, double cy, double r);
void Drop(cairo_t* cr, double cx, double cy, double r);
void Diamond(cairo_t* cr, double cx, double cy, double w, double h);
void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotation = 0);
void Bolt(cairo_t* cr, double cx, double cy, double size);
void Clover(cairo_t* cr, double cx, double cy, double size);
void Paw(cairo_t* cr, double cx, double cy, double size);
void MusicNote(cairo_t* cr, double cx, double cy, double size);
void Bow(cairo_t* cr, double cx, double cy, double w, double h);  // ribbon bow, knot in the middle
void Crown(cairo_t* cr, double cx, double cy, double w, double h);

}  // namespace artgen

namespace artgen {
// A stroke that thickens and thins along its spine: brows, hair strands, lashes.
// Widths are full widths at the start, the middle and the end of the spine.
void TaperedStroke(cairo_t* cr, const Polyline& spine, double startWidth, double middleWidth, double endWidth);
// Points of a quadratic curve from a to b bent towards c.
Polyline QuadPoints(Point a, Point c, Point b, int steps = 12);
}  // namespace artgen
