#pragma once
// Garment outlines fitted to a figure: torso pieces, sleeves, trouser legs,
// skirts. Each adds a path; the caller paints it.
#include <cairo.h>

#include "figure.h"

namespace artgen {

enum class Neckline { Round, Vee, Square, High, Boat };

struct TopCut {
    double bottomY;     // hem height
    double margin = 4;  // how far the cloth stands off the body
    double flare = 0;   // extra width at the hem
    Neckline neck = Neckline::Round;
    double neckDepth = 10;
};

void TorsoPiece(cairo_t* cr, const Figure& f, const TopCut& cut);
// Half of an open front (side -1 left, +1 right), leaving `gap` on the axis.
void OpenFrontPanel(cairo_t* cr, const Figure& f, const TopCut& cut, int side, double gap);
// A sleeve along the arm from the shoulder to fraction `length` of the arm.
void Sleeve(cairo_t* cr, const Limb& arm, double length, double margin, double endFlare = 0);
void PuffSleeve(cairo_t* cr, const Figure& f, const Limb& arm, double size);
// A kimono sleeve hanging from the arm: `reach` along it, `drop` below it.
void WideSleeve(cairo_t* cr, const Figure& f, const Limb& arm, double reach, double drop);
// Shorts or trousers from the waist band down to fraction `length` of the legs.
void Trousers(cairo_t* cr, const Figure& f, double topY, double length, double margin, double flare = 0);
// A skirt from topY to bottomY, widening by `flare` on each side at the hem.
void SkirtShape(cairo_t* cr, const Figure& f, double topY, double bottomY, double flare, int scallops = 0);
// The face outline of the figure, for keeping high collars behind the chin.
void HeadOutline(cairo_t* cr, const Figure& f);
// Clips drawing to everything outside the face.
void ClipOutsideHead(cairo_t* cr, const Figure& f);

}  // namespace artgen
