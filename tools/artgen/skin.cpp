// Body and Head: the bare figure in one skin tone per number.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "garment.h"
#include "paint.h"
#include "pieces.h"
#include "shapes.h"
#include "skin_tones.h"

namespace artgen {
namespace {

// Both DrawBody and DrawHead take their skin paint from here, so an edge or sheen changed here
// changes on limbs, neck, torso, ears and face together.
Paint SkinPaint(Rgb tone) {
    Paint p = Plain(tone, 3.0);
    p.sheen = 0.12;
    p.gloss = false;
    return p;
}

// Both legs with their feet form one path for one DrawShape call, then both arms with their hands
// form another, so the arms lie over the legs. Limbs narrow to 85 percent at the far end: an arm
// of radius 20 ends at 17 and carries a hand of radius 22.4.
void Limbs(cairo_t* cr, const Figure& f, const Paint& skin) {
    for (const Limb* leg : {&f.legLeft, &f.legRight}) {
        Capsule(cr, leg->from, leg->radius, leg->to, leg->radius * 0.85);
        // The foot is pushed 3 units outward from its ankle, left or right by the side of the
        // centre line the ankle is on.
        Ellipse(cr, leg->to.x + (leg->to.x < f.cx ? -3 : 3), f.footY, f.footW * 0.82, f.footH * 0.9);
    }
    DrawShape(cr, skin);
    for (const Limb* arm : {&f.armLeft, &f.armRight}) {
        Capsule(cr, arm->from, arm->radius, arm->to, arm->radius * 0.85);
        Circle(cr, arm->to.x, arm->to.y + 4, arm->radius * 1.12);
    }
    DrawShape(cr, skin);
}

// The points run down the left side, across the crotch and up the right, mirrored about the
// centre. SmoothClosed joins them in this order, so a point moved on one side needs its twin moved
// too.
void TorsoPath(cairo_t* cr, const Figure& f) {
    const double c = f.cx;
    Polyline pts = {
        {c - f.neckHalf - 6, f.shoulderY - 12},
        {c - f.shoulderHalf, f.shoulderY + 2},
        {c - f.shoulderHalf + 2, f.shoulderY + 26},
        {c - f.waistHalf, f.waistY},
        {c - f.hipHalf, f.hipY},
        {c - f.hipHalf + 8, f.crotchY},
        {c, f.crotchY + 6},
        {c + f.hipHalf - 8, f.crotchY},
        {c + f.hipHalf, f.hipY},
        {c + f.waistHalf, f.waistY},
        {c + f.shoulderHalf - 2, f.shoulderY + 26},
        {c + f.shoulderHalf, f.shoulderY + 2},
        {c + f.neckHalf + 6, f.shoulderY - 12},
    };
    SmoothClosed(cr, pts, 0.8);
}

}  // namespace

// Parts are painted from back to front: limbs, neck, torso, chin shadow, then the underclothes.
// The key is ignored, so the number alone decides the look, and numbers past the last tone cycle.
void DrawBody(cairo_t* cr, const Figure& f, std::string_view, int number) {
    const Rgb tone = SkinTone(number);
    const Paint skin = SkinPaint(tone);
    Limbs(cr, f, skin);
    // The neck reaches 8 units below the shoulder line, and the torso drawn next covers that lower
    // end.
    RoundedRect(cr, f.cx - f.neckHalf, f.neckTop, f.neckHalf * 2, f.shoulderY - f.neckTop + 8, 6);
    DrawShape(cr, skin);
    TorsoPath(cr, f);
    DrawShape(cr, skin);
    // the chin's soft shadow on the neck
    Ellipse(cr, f.cx, f.neckTop + 20, f.neckHalf * 1.05, 10);
    SetColour(cr, Darken(tone, 0.16), 0.45);
    cairo_fill(cr);
    // a plain vest and shorts, so the bare figure is dressed for the studio
    const Rgb base = Hex(0xFFF7F1);
    Paint vest = Plain(base, 2.5);
    vest.gloss = false;
    const double c = f.cx;
    const double neckY = f.shoulderY - 6;
    // Waist and hips lie 1 unit outside the points of TorsoPath and the crotch 2 lower, so no skin
    // peeps out at the sides. The last two points dip 9 units to form the neckline.
    SmoothClosed(cr,
                 {{c - f.neckHalf - 8, neckY},
                  {c - f.shoulderHalf + 12, f.shoulderY + 4},
                  {c - f.waistHalf - 1, f.waistY},
                  {c - f.hipHalf - 1, f.hipY},
                  {c - f.hipHalf + 8, f.crotchY + 2},
                  {c, f.crotchY + 8},
                  {c + f.hipHalf - 8, f.crotchY + 2},
                  {c + f.hipHalf + 1, f.hipY},
                  {c + f.waistHalf + 1, f.waistY},
                  {c + f.shoulderHalf - 12, f.shoulderY + 4},
                  {c + f.neckHalf + 8, neckY},
                  {c + f.neckHalf * 0.6, neckY + 9},
                  {c - f.neckHalf * 0.6, neckY + 9}},
                 0.7);
    DrawShape(cr, vest);
    // tummy button crease for the baby, a waist seam for the doll
    cairo_move_to(cr, c - f.waistHalf + 6, f.waistY + 18);
    // Both control points hang 6 units below the ends, which makes the crease sag by 4.5 in the
    // middle.
    cairo_curve_to(cr, c - 10, f.waistY + 24, c + 10, f.waistY + 24, c + f.waistHalf - 6, f.waistY + 18);
    StrokeLine(cr, OutlineOf(base), 2, 0.35);
}

// The tone comes from the same SkinTone call as in DrawBody, so a head and a body with equal
// numbers match. Ears go first because the face, drawn after them, covers their inner halves.
void DrawHead(cairo_t* cr, const Figure& f, std::string_view, int number) {
    const Rgb tone = SkinTone(number);
    const Paint skin = SkinPaint(tone);
    const double c = f.cx, rx = f.headRx;
    for (int side : {-1, 1}) {
        Ellipse(cr, c + side * rx * 0.96, f.earY, f.earR * 0.85, f.earR);
        DrawShape(cr, skin);
        Ellipse(cr, c + side * rx * 0.97, f.earY + 2, f.earR * 0.4, f.earR * 0.55);
        SetColour(cr, Darken(tone, 0.12), 0.6);
        cairo_fill(cr);
    }
    HeadOutline(cr, f);
    Paint face = skin;
    face.sheen = 0.12;
    DrawShape(cr, face);
    // a tiny nose
    Ellipse(cr, c, f.eyeY + f.eyeH * 0.5, 3.2, 2.4);
    SetColour(cr, Darken(tone, 0.2), 0.55);
    cairo_fill(cr);
}

}  // namespace artgen
