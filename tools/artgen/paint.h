#pragma once
// The house style: every fill gets a soft top-lit gradient, an outline in a
// darker shade of itself, an optional pattern and a highlight spot.
#include <cairo.h>

#include <optional>

#include "colour.h"
#include "pattern.h"

namespace artgen {

struct Paint {
    Rgb fill;
    double line = 3.5;    // outline width outside the shape; 0 draws none
    double sheen = 0.28;  // how much lighter the top of the gradient is
    bool gloss = true;    // highlight spot near the top left
    Pattern pattern = Pattern::None;
    Rgb patternInk{1, 1, 1};
    double patternSize = 24;
    double patternAlpha = 0.55;
    std::optional<Rgb> lineColour;  // defaults to OutlineOf(fill)
};

inline Paint Plain(Rgb fill, double line = 3.5) {
    Paint p;
    p.fill = fill;
    p.line = line;
    return p;
}

// Paints the current path in the style and clears it. The outline is drawn
// behind the fill, so a path made of overlapping parts shows one outer outline.
void DrawShape(cairo_t* cr, const Paint& paint);

// A thin detail line (seams, creases, lashes) along the current path, cleared after.
void StrokeLine(cairo_t* cr, Rgb colour, double width, double alpha = 1.0);

// A thick line along the current path with an outline of its own (chains,
// handles, bands), cleared after.
void StrokeOutlined(cairo_t* cr, Rgb colour, double width, double outline);

// Soft white gleam inside the current path (kept): an ellipse at the given fractions of its extents.
void Gleam(cairo_t* cr, double fx, double fy, double frx, double fry, double alpha);

}  // namespace artgen
