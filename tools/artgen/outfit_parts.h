#pragma once
// Parts shared by the one-piece garments (Outfit, FullOutfit, Jumpsuit,
// Pajamas): they replace the separate pieces, so they bring their own shoes,
// and a full outfit also covers the neck, arms and legs of the bare body.
#include <cairo.h>

#include "colour.h"
#include "figure.h"
#include "garment.h"
#include "paint.h"

namespace artgen {

void SimpleShoes(cairo_t* cr, const Figure& f, Rgb colour, bool boots);
void Gloves(cairo_t* cr, const Figure& f, Rgb colour);
void FullSleeves(cairo_t* cr, const Figure& f, Rgb colour, double margin = 6);
void Tights(cairo_t* cr, const Figure& f, Rgb colour);
// A collar up to the chin, kept behind the face.
void HighCollar(cairo_t* cr, const Figure& f, Rgb colour);
void WaistSash(cairo_t* cr, const Figure& f, Rgb colour, bool bow);
double KneeY(const Figure& f);
// The bib and straps of overalls, with a pocket and two buttons.
void OverallBib(cairo_t* cr, const Figure& f, const Paint& cloth);
// A long-sleeved top closed up to the neck, for suits that cover the whole body.
void SuitTop(cairo_t* cr, const Figure& f, const Paint& cloth, double bottom, double margin);
void PuffPair(cairo_t* cr, const Figure& f, double size, Rgb colour);
void ShortSleeves(cairo_t* cr, const Figure& f, Rgb colour);
// The top of a dress down to `bottom`.
void Bodice(cairo_t* cr, const Figure& f, const Paint& paint, Neckline neck, double bottom);

}  // namespace artgen
