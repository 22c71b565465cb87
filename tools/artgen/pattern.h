#pragma once
#include <cairo.h>

#include "colour.h"

namespace artgen {

enum class Pattern { None, Stripes, Dots, Stars, Checks, Hearts };

// Paints the pattern over the rectangle; the caller has set the clip.
void DrawPattern(cairo_t* cr, Pattern pattern, Rgb ink, double alpha, double size, double x0, double y0, double x1,
                 double y1);

}  // namespace artgen
