#pragma once
// Scenery for backgrounds and rooms: skies, hills, clouds, wallpaper, floors.
#include <cairo.h>

#include "colour.h"
#include "look.h"
#include "pattern.h"
#include "rng.h"

namespace artgen {

struct Sky {
    Rgb top, bottom;
};
// Day, sunset, candy pink, lilac dusk and mint morning.
Sky SkyOf(int variant);

void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
void Clouds(cairo_t* cr, Rng& rng, double w, double h, int count, double alpha);
void StarrySky(cairo_t* cr, Rng& rng, double w, double h, int count);
// A band of rolling hills whose top lies around y.
void Hills(cairo_t* cr, Rng& rng, double w, double h, double y, double wave, Rgb colour);
void Sun(cairo_t* cr, double x, double y, double r, Rgb colour);
void Wallpaper(cairo_t* cr, double w, double h, Rgb base, Pattern pattern, Rgb ink, double size);
void WoodFloor(cairo_t* cr, double w, double y, double h, Rgb colour);
void TileFloor(cairo_t* cr, double w, double y, double h, Rgb a, Rgb b);
// A window with curtains; by night a moon and a few stars instead of the cloud.
void Window(cairo_t* cr, double x, double y, double w, double h, Sky sky, Rgb frame, Rgb curtain, bool night = false);
// Soft light falling from above, for stages and underwater.
void LightBeam(cairo_t* cr, double x, double top, double spread, double h, Rgb colour, double alpha);

}  // namespace artgen
