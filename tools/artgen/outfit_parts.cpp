/*
 * Draws reusable pieces of clothing straight onto a cairo surface, placed by the measurements of
 * the Figure. Each piece outlines a shape and paints it before starting the next, and later paint
 * covers earlier paint, so the order of calls decides what lies on top. Nothing is remembered
 * between calls, which leaves the layering of whole garments to the caller.
 */
#include "outfit_parts.h"

#include "garment.h"
#include "paint.h"
#include "shapes.h"
#include "trims.h"

namespace artgen {

void SimpleShoes(cairo_t* cr, const Figure& f, Rgb colour, bool boots) {
    for (const Limb* leg : {&f.legLeft, &f.legRight}) {
        // Points away from the body's centre line, so both shoes shift 3 units outwards from their
        // legs.
        const double out = leg->to.x < f.cx ? -1 : 1;
        const double x = leg->to.x + out * 3, y = f.footY, w = f.footW, h = f.footH;
        if (boots) {
            // The shaft is painted before the foot, so the shoe covers its lower end.
            Capsule(cr, Along(*leg, 0.55), leg->radius + 5, leg->to, leg->radius + 5);
            DrawShape(cr, Plain(colour));
        }
        SmoothClosed(cr,
                     {{x - w * 0.72, y - h * 0.8},
                      {x + w * 0.72, y - h * 0.8},
                      {x + w, y + h * 0.3},
                      {x + w * 0.82, y + h * 0.95},
                      {x - w * 0.82, y + h * 0.95},
                      {x - w, y + h * 0.3}},
                     0.8);
        DrawShape(cr, Plain(colour));
        // The sole is a darker strip across the lower part of the shoe, 0.9 of the half-width to
        // each side, so it goes on last.
        RoundedRect(cr, x - w * 0.9, y + h * 0.62, w * 1.8, 8, 4);
        DrawShape(cr, Plain(Darken(colour, 0.25), 2));
    }
}

void Gloves(cairo_t* cr, const Figure& f, Rgb colour) {
    for (const Limb* arm : {&f.armLeft, &f.armRight}) {
        // The circle is 1.22 times the arm's radius and sits 4 below the arm's end, so it reaches
        // past the limb all round the hand.
        Circle(cr, arm->to.x, arm->to.y + 4, arm->radius * 1.22);
        DrawShape(cr, Plain(colour));
    }
}

void FullSleeves(cairo_t* cr, const Figure& f, Rgb colour, double margin) {
    for (const Limb* arm : {&f.armLeft, &f.armRight}) {
        Sleeve(cr, *arm, 0.9, margin);
        DrawShape(cr, Plain(colour));
    }
}

void Tights(cairo_t* cr, const Figure& f, Rgb colour) {
    Paint p = Plain(colour, 3);
    p.gloss = false;
    for (const Limb* leg : {&f.legLeft, &f.legRight}) {
        // Starts 14 above the top of the leg, so a garment painted later can overlap it without a
        // gap at the hip.
        Capsule(cr, leg->from + Point{0, -14}, leg->radius + 2, leg->to, leg->radius * 0.9 + 2);
        DrawShape(cr, p);
    }
}

void HighCollar(cairo_t* cr, const Figure& f, Rgb colour) {
    // A cairo clip stays in force for later drawing, so it is set between save and restore;
    // otherwise the caller's next pieces would be cut at the head too.
    cairo_save(cr);
    ClipOutsideHead(cr, f);
    // Runs from neckTop - 4 to shoulderY + 2, since the height adds 6 to the distance between
    // them.
    RoundedRect(cr, f.cx - f.neckHalf - 5, f.neckTop - 4, (f.neckHalf + 5) * 2, f.shoulderY - f.neckTop + 6, 8);
    DrawShape(cr, Plain(colour, 2.5));
    cairo_restore(cr);
}

void OverallBib(cairo_t* cr, const Figure& f, const Paint& cloth) {
    // The bib ends at waistY + 10 (24 - 14 below the waist), so it overlaps a skirt or trousers
    // that start just above the waist.
    RoundedRect(cr, f.cx - f.waistHalf * 0.55, f.shoulderY + 24, f.waistHalf * 1.1, f.waistY - f.shoulderY - 14, 7);
    DrawShape(cr, cloth);
    Pocket(cr, f.cx, f.shoulderY + 48, 23, 18, Darken(cloth.fill, 0.06));
    for (int side : {-1, 1}) {
        cairo_move_to(cr, f.cx + side * f.waistHalf * 0.45, f.shoulderY + 28);
        cairo_line_to(cr, f.cx + side * (f.shoulderHalf - 8), f.shoulderY - 1);
        StrokeLine(cr, cloth.fill, 8.5);
        // Painted after the strap, whose lower end lies 2 units higher, so the button hides the
        // join.
        Circle(cr, f.cx + side * f.waistHalf * 0.45, f.shoulderY + 30, 4.8);
        DrawShape(cr, Plain(Hex(0xFFE08A), 1.5));
    }
}

void SuitTop(cairo_t* cr, const Figure& f, const Paint& cloth, double bottom, double margin) {
    TopCut cut{bottom};
    cut.neck = Neckline::High;
    cut.margin = margin;
    TorsoPiece(cr, f, cut);
    DrawShape(cr, cloth);
}

void WaistSash(cairo_t* cr, const Figure& f, Rgb colour, bool bow) {
    const double w = f.waistHalf + 8;
    // Covers waistY - 7 to waistY + 9, enough to hide the lower edge of a bodice that ends up to 8
    // below the waist.
    RoundedRect(cr, f.cx - w, f.waistY - 7, w * 2, 16, 7);
    DrawShape(cr, Plain(colour, 2.2));
    if (bow) {
        Bow(cr, f.cx, f.waistY, 46, 30);
        DrawShape(cr, Plain(colour, 2.2));
    }
}

// Measured on the left leg only; hems use this one height for both sides.
double KneeY(const Figure& f) { return Along(f.legLeft, 0.45).y; }

void PuffPair(cairo_t* cr, const Figure& f, double size, Rgb colour) {
    for (const Limb* arm : {&f.armLeft, &f.armRight}) {
        PuffSleeve(cr, f, *arm, size);
        DrawShape(cr, Plain(colour));
    }
}

void ShortSleeves(cairo_t* cr, const Figure& f, Rgb colour) {
    for (const Limb* arm : {&f.armLeft, &f.armRight}) {
        Sleeve(cr, *arm, 0.32, 5);
        DrawShape(cr, Plain(colour));
    }
}

void Bodice(cairo_t* cr, const Figure& f, const Paint& paint, Neckline neck, double bottom) {
    TopCut cut{bottom};
    cut.neck = neck;
    TorsoPiece(cr, f, cut);
    DrawShape(cr, paint);
}

}  // namespace artgen
