#pragma once
// Hair shapes, drawn in a given ink: pale for the dress-up pieces (the game
// tints them) or in colour for the care baby.
#include <cairo.h>

#include "colour.h"
#include "figure.h"
#include "rng.h"

namespace artgen {

struct HairInk {
    Rgb fill, shade, line;
};

HairInk PaleHair();
HairInk HairInkOf(Rgb colour);

constexpr int kFrontHairFamilies = 12;
constexpr int kBackHairFamilies = 10;

void DrawFrontHair(cairo_t* cr, const Figure& f, int family, Rng& rng, const HairInk& ink);
void DrawBackHairShape(cairo_t* cr, const Figure& f, int family, Rng& rng, const HairInk& ink);

}  // namespace artgen
