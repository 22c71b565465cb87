/*
 * Blends colours channel by channel; lightening, darkening and outlines all go through Mix, which
 * does not clamp, so t belongs between 0 and 1.
 */
#include "colour.h"

namespace artgen {

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Lighten(Rgb c, double amount) { return Mix(c, Rgb{1, 1, 1}, amount); }

Rgb Darken(Rgb c, double amount) { return Mix(c, Rgb{0, 0, 0}, amount); }

// White first drops to 0.52 per channel, then moves 35% of the way to plum, giving a red of about
// 0.47.
Rgb OutlineOf(Rgb fill) { return Mix(Darken(fill, 0.48), Hex(0x5E3B5C), 0.35); }

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

}  // namespace artgen
