// Brows and mouths by expression.
#include "expressions.h"
#include "paint.h"
#include "shapes.h"

namespace artgen {
namespace {

constexpr Rgb kMouthLine = Hex(0x8E3F55);
constexpr Rgb kMouthInside = Hex(0xB4495F);
constexpr Rgb kTongue = Hex(0xFF9AAE);

}  // namespace

Rgb PaleHairColour() { return Hex(0xF7F2F0); }

// Both brows come from one set of points, centred on the origin with negative y upwards. The x
// values scale with the eye width through w, while heights and stroke thickness are fixed, so a
// wider eye gets a longer brow but not a thicker one.
void DrawBrowStyle(cairo_t* cr, const Figure& f, BrowStyle style, Rgb colour) {
    const double w = f.eyeW * 0.95;
    Paint paint = Plain(colour, 2.0);
    paint.gloss = false;
    paint.sheen = 0.1;
    // The outline follows the hair colour, darkened and blended with a fixed tone.
    paint.lineColour = Mix(Darken(colour, 0.4), Hex(0x6A4A55), 0.3);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, f.cx + side * f.eyeDx, f.browY);
        // The move has to come before the mirroring. With the two swapped, the offset for side -1
        // would be negated as well and the brow would land far from the face.
        cairo_scale(cr, side, 1);  // +x is the outer end
        switch (style) {
            case BrowStyle::Soft:
                TaperedStroke(cr, QuadPoints({-w * 0.5, 4}, {0, -9}, {w * 0.5, 2}), 9, 8, 3);
                break;
            case BrowStyle::Straight:
                TaperedStroke(cr, QuadPoints({-w * 0.5, 0}, {0, -3}, {w * 0.5, 1}), 9, 8, 4);
                break;
            case BrowStyle::Round:
                // The centre sits at -0.15 w, which moves this brow towards the nose on both
                // sides.
                Ellipse(cr, -w * 0.15, -2, w * 0.26, 7);
                break;
            case BrowStyle::Bold:
                TaperedStroke(cr, QuadPoints({-w * 0.5, 3}, {0, -8}, {w * 0.55, 2}), 15, 13, 6);
                break;
            case BrowStyle::Thin:
                TaperedStroke(cr, QuadPoints({-w * 0.45, 2}, {0, -10}, {w * 0.5, 3}), 4.5, 4, 2);
                break;
            case BrowStyle::Confident:
                // The inner end is at y 8 and the outer end at -8, so the brow climbs 16 units
                // outwards.
                TaperedStroke(cr, QuadPoints({-w * 0.5, 8}, {0, -2}, {w * 0.5, -8}), 10, 8, 3);
                break;
            case BrowStyle::Sad:  // inner ends raised
                TaperedStroke(cr, QuadPoints({-w * 0.5, -12}, {-w * 0.05, -6}, {w * 0.5, 6}), 9, 8, 3);
                break;
            case BrowStyle::Happy:  // lifted, high arches
                TaperedStroke(cr, QuadPoints({-w * 0.5, -4}, {0, -22}, {w * 0.5, -6}), 9, 8, 3);
                break;
        }
        // Each case only builds a path, and this one call paints it, so a new style needs no
        // painting of its own.
        DrawShape(cr, paint);
        cairo_restore(cr);
    }
}

void DrawMouthStyle(cairo_t* cr, const Figure& f, MouthStyle style) {
    const double s = f.headRx / 142.0;
    cairo_save(cr);
    cairo_translate(cr, f.cx, f.mouthY);
    cairo_scale(cr, s, s);
    auto line = [&](double width = 4.2) { StrokeLine(cr, kMouthLine, width); };
    // The corners lie at y -h/4 and the lower curve pulls towards 0.9 h. For w 16 and h 18 the
    // corners are at -4.5 and the lowest point is about 11, so h is a control size and not the
    // height of the opening.
    auto openMouth = [&](double w, double h, bool tongue, bool tooth) {
        cairo_move_to(cr, -w, -h * 0.25);
        cairo_curve_to(cr, -w * 0.5, -h * 0.35, w * 0.5, -h * 0.35, w, -h * 0.25);
        cairo_curve_to(cr, w * 0.9, h * 0.9, -w * 0.9, h * 0.9, -w, -h * 0.25);
        cairo_close_path(cr);
        Paint inside = Plain(kMouthInside, 2.5);
        inside.lineColour = kMouthLine;
        inside.gloss = false;
        // The outline is copied before painting because the same shape is needed again as the clip
        // for tongue and tooth.
        cairo_path_t* shape = cairo_copy_path(cr);
        DrawShape(cr, inside);
        cairo_save(cr);
        cairo_append_path(cr, shape);
        // The tongue reaches down to y h, well below the lower lip, and the tooth starts at -0.4
        // h, above the upper one. The clip cuts both to the opening, and the restore below is what
        // lifts it again.
        cairo_clip(cr);
        if (tongue) {
            Ellipse(cr, 0, h * 0.62, w * 0.55, h * 0.38);
            SetColour(cr, kTongue);
            cairo_fill(cr);
        }
        if (tooth) {
            RoundedRect(cr, -w * 0.45, -h * 0.4, w * 0.9, h * 0.3, 3);
            SetColour(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
        }
        cairo_restore(cr);
        // cairo_copy_path hands ownership to the caller, so the copy must be freed here.
        cairo_path_destroy(shape);
    };
    switch (style) {
        case MouthStyle::Smile:
            cairo_move_to(cr, -13, -3);
            cairo_curve_to(cr, -6, 7, 6, 7, 13, -3);
            line();
            break;
        case MouthStyle::OpenSmile:
            openMouth(16, 18, true, false);
            break;
        case MouthStyle::Cat:
            cairo_move_to(cr, -16, -4);
            cairo_curve_to(cr, -12, 6, -3, 6, 0, -2);
            cairo_curve_to(cr, 3, 6, 12, 6, 16, -4);
            line(3.8);
            break;
        case MouthStyle::Small:
            Ellipse(cr, 0, 2, 6, 7);
            {
                // The braces give p its own scope. Without them the later case labels would jump
                // past its initialisation, which C++ rejects.
                Paint p = Plain(kMouthInside, 2.2);
                p.lineColour = kMouthLine;
                DrawShape(cr, p);
            }
            break;
        case MouthStyle::Grin:
            openMouth(19, 16, false, true);
            break;
        case MouthStyle::Tongue:
            cairo_move_to(cr, -14, -3);
            cairo_curve_to(cr, -6, 6, 6, 6, 14, -3);
            line();
            // Drawn after the smile line so that it covers part of it: the line's lowest point is
            // at y 3.75 and the tongue spans -1 to 15.
            Ellipse(cr, 4, 7, 7, 8);
            {
                Paint p = Plain(kTongue, 2.2);
                p.lineColour = kMouthLine;
                DrawShape(cr, p);
            }
            break;
        case MouthStyle::Pout:
            cairo_move_to(cr, -5, -6);
            // Two curves that both bulge to the right and meet at (-2, 0), forming the upper and
            // lower lip.
            cairo_curve_to(cr, 3, -6, 3, 0, -2, 0);
            cairo_curve_to(cr, 3, 0, 3, 7, -5, 7);
            line(3.6);
            break;
        case MouthStyle::Laugh:
            openMouth(24, 26, true, true);
            break;
        case MouthStyle::Smirk:
            cairo_move_to(cr, -12, 1);
            cairo_curve_to(cr, -4, 6, 6, 4, 13, -5);
            line();
            break;
        case MouthStyle::Fang:
            cairo_move_to(cr, -14, -3);
            cairo_curve_to(cr, -6, 7, 6, 7, 14, -3);
            line();
            // The tooth comes after the lip line and overlaps it, with its base to the right of
            // centre and its tip at y 10, below the line's lowest point of 4.5.
            cairo_move_to(cr, 3, 3);
            cairo_line_to(cr, 9, 1.5);
            cairo_line_to(cr, 6.5, 10);
            cairo_close_path(cr);
            {
                Paint p = Plain(Hex(0xFFFFFF), 1.5);
                p.lineColour = kMouthLine;
                p.gloss = false;
                DrawShape(cr, p);
            }
            break;
        case MouthStyle::Flat:
            cairo_move_to(cr, -9, 0);
            cairo_curve_to(cr, -3, 2, 3, 2, 9, 0);
            line(3.8);
            break;
        case MouthStyle::Sad:
            cairo_move_to(cr, -14, 6);
            cairo_curve_to(cr, -6, -5, 6, -5, 14, 6);
            line();
            break;
        case MouthStyle::OpenRound:  // wide open, waiting for the spoon
            Ellipse(cr, 0, 4, 17, 19);
            {
                Paint p = Plain(kMouthInside, 2.5);
                p.lineColour = kMouthLine;
                p.gloss = false;
                DrawShape(cr, p);
            }
            // No clip is needed here, because the tongue ends at y 21 and the mouth at 23.
            Ellipse(cr, 0, 14, 10, 7);
            SetColour(cr, kTongue);
            cairo_fill(cr);
            break;
        case MouthStyle::Lips:
            cairo_move_to(cr, -12, 0);
            cairo_curve_to(cr, -6, -6, -2, -4, 0, -2);
            cairo_curve_to(cr, 2, -4, 6, -6, 12, 0);
            cairo_curve_to(cr, 6, 8, -6, 8, -12, 0);
            cairo_close_path(cr);
            {
                Paint p = Plain(Hex(0xF77F9C), 2);
                p.lineColour = kMouthLine;
                DrawShape(cr, p);
            }
            break;
    }
    cairo_restore(cr);
}

}  // namespace artgen
