#pragma once
// Small garment details: collars, buttons, bows, cuffs, frills.
#include <cairo.h>

#include "colour.h"
#include "figure.h"
#include "look.h"

namespace artgen {

void Buttons(cairo_t* cr, double x, double fromY, double toY, int count, Rgb colour, double r = 4.5);
void NeckBow(cairo_t* cr, const Figure& f, double y, double size, Rgb colour);
void RoundCollar(cairo_t* cr, const Figure& f, Rgb colour);
void PointedCollar(cairo_t* cr, const Figure& f, Rgb colour);
void SailorCollar(cairo_t* cr, const Figure& f, Rgb colour, Rgb stripe);
void Cuff(cairo_t* cr, const Limb& arm, double at, double radius, Rgb colour);
void FrillHem(cairo_t* cr, double left, double right, double y, double size, Rgb colour);
void Pocket(cairo_t* cr, double x, double y, double w, double h, Rgb colour);
// A seam or fold line in a shade of the fill.
void Seam(cairo_t* cr, Point a, Point b, Point c, Rgb fill);

}  // namespace artgen
