// Pants (shorts, trousers and skirts), Skirt, Socks and Shoes pieces.
#include <string_view>

#include "garment.h"
#include "look.h"
#include "paint.h"
#include "pieces.h"
#include "shapes.h"
#include "trims.h"

namespace artgen {
namespace {

// Paints lower-body clothes onto a figure, taking positions from its joints and widths so that one
// routine fits differently built figures. A Draw function turns the key and number into a look;
// the look's family picks the cut and its palette the colours. Trousers and skirts share this
// waist line, 8 below waistY or 4 on a baby, and DrawPants hands its skirt cuts to the same code
// as DrawSkirt. Pieces are layered, cloth first and bands, frills and bows after it, so the order
// of calls decides what hides what.
double WaistTop(const Figure& f) { return f.waistY + (f.baby ? 4 : 8); }

// The band runs from 2 above the waist line to 10 below it and sticks out 6 past the torso on both
// sides. It has to follow the cloth, whose upper edge it covers.
void Waistband(cairo_t* cr, const Figure& f, Rgb colour) {
    const double y = WaistTop(f);
    const double w = TorsoHalfWidth(f, y) + 6;
    RoundedRect(cr, f.cx - w, y - 2, 2 * w, 12, 6);
    Paint p = Plain(colour, 2);
    p.gloss = false;
    DrawShape(cr, p);
}

// Draws count - 1 folds, since the side edges need none: a count of 6 gives lines at 1/6 to 5/6 of
// the width. They fan out from the torso width at the top to 2.8 times hipHalf at the hem. They
// start 12 down, just clear of the waistband, and stop 4 short of the hem.
void Pleats(cairo_t* cr, const Figure& f, double top, double bottom, int count, Rgb fill) {
    for (int i = 1; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double x0 = f.cx - TorsoHalfWidth(f, top) + 2 * TorsoHalfWidth(f, top) * t;
        const double x1 = f.cx - f.hipHalf * 1.4 + 2 * f.hipHalf * 1.4 * t;
        cairo_move_to(cr, x0, top + 12);
        cairo_line_to(cr, x1, bottom - 4);
    }
    // One stroke for the whole set keeps the 0.4 alpha even where folds touch.
    StrokeLine(cr, OutlineOf(fill), 2, 0.4);
}

// family is passed separately from look.family because DrawPants numbers its cuts differently.
// Changing a case here changes both the skirts and the matching pants.
void SkirtFamily(cairo_t* cr, const Figure& f, const Look& look, int family) {
    const Palette& pal = look.palette;
    Paint cloth = GarmentPaint(look, pal.main, 20);
    const double top = WaistTop(f);
    const double legLength = f.legLeft.to.y - f.legLeft.from.y;
    switch (family) {
        case 0: {  // pleated
            const double bottom = f.crotchY + legLength * 0.3;
            SkirtShape(cr, f, top, bottom, 22, 0);
            DrawShape(cr, cloth);
            Pleats(cr, f, top, bottom, 6, pal.main);
            Waistband(cr, f, Darken(pal.main, 0.08));
            break;
        }
        case 1: {  // tutu in three layers of frills
            // Runs from the longest layer to the shortest, with hems at 0.32, 0.22 and 0.12 of the
            // leg. Counting upwards instead would let the long layer bury the others. The middle
            // layer takes the trim colour, and the top one alone has gloss.
            for (int layer = 2; layer >= 0; --layer) {
                const double bottom = f.crotchY + legLength * (0.12 + 0.1 * layer);
                SkirtShape(cr, f, top, bottom, 34 + layer * 6, 7);
                Paint p = Plain(layer % 2 ? pal.trim : pal.main);
                p.gloss = layer == 0;
                DrawShape(cr, p);
            }
            Waistband(cr, f, pal.accent);
            break;
        }
        case 2: {  // A-line with buttons
            const double bottom = f.crotchY + legLength * 0.42;
            SkirtShape(cr, f, top, bottom, 26, 0);
            DrawShape(cr, cloth);
            Buttons(cr, f.cx, top + 20, bottom - 18, 3, pal.trim);
            Waistband(cr, f, Darken(pal.main, 0.08));
            break;
        }
        case 3: {  // tiered ruffles
            // Here layer 0 is the long one, so counting up already paints the short, lighter tier
            // last.
            for (int layer = 0; layer < 2; ++layer) {
                const double bottom = f.crotchY + legLength * (layer == 0 ? 0.45 : 0.22);
                SkirtShape(cr, f, top, bottom, 30 - layer * 10, 6);
                Paint p = layer == 0 ? cloth : Plain(Lighten(pal.main, 0.3));
                DrawShape(cr, p);
            }
            Waistband(cr, f, pal.accent);
            break;
        }
        case 4: {  // mini skirt with a heart buckle
            const double bottom = f.crotchY + legLength * 0.16;
            SkirtShape(cr, f, top, bottom, 14, 0);
            DrawShape(cr, cloth);
            Waistband(cr, f, Darken(pal.main, 0.15));
            // Centred at top + 4, the middle of the waistband, which spans top - 2 to top + 10. It
            // is drawn after the band so that it sits on it.
            Heart(cr, f.cx, top + 4, 20);
            DrawShape(cr, Plain(Hex(0xFFD36E), 2));
            break;
        }
        default: {  // long maxi skirt
            // The hem is measured up from the end of the leg, not as a share of its length, so the
            // skirt stops 6 above that point on any figure.
            const double bottom = f.legLeft.to.y - 6;
            SkirtShape(cr, f, top, bottom, 34, 0);
            DrawShape(cr, cloth);
            // The frill reaches 40 past the hips, a little more than the 34 given to the skirt
            // shape, so that it covers the corners of the hem.
            FrillHem(cr, f.cx - f.hipHalf - 40, f.cx + f.hipHalf + 40, bottom + 2, 14, pal.trim);
            Waistband(cr, f, Darken(pal.main, 0.08));
            break;
        }
    }
}

// at is a share of the way down the leg, as in the Trousers calls. Callers place it at or just
// past the trouser hem, for example 0.34 for shorts ending at 0.32, so that the cuff covers the
// cut edge.
void LegCuffs(cairo_t* cr, const Figure& f, double at, double margin, Rgb colour) {
    for (const Limb* leg : {&f.legLeft, &f.legRight}) Cuff(cr, *leg, at, leg->radius + margin + 1, colour);
}

}  // namespace

void DrawPants(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    Look look = LookFor(key, number, 12);
    // The overrides replace the cut alone, after LookFor has chosen, so the palette and pattern
    // still come from the number. The key must match too: the same number under another key keeps
    // its own cut.
    if ((key == "doll/Pants" && number == 1)) look.family = 0;  // the default shorts
    if ((key == "pet/Pants" && number == 2)) look.family = 5;   // the default bloomers
    const Palette& pal = look.palette;
    Paint cloth = GarmentPaint(look, pal.main, 20);
    const double top = WaistTop(f);
    switch (look.family) {
        case 0:  // shorts
            Trousers(cr, f, top, 0.32, 5, 3);
            DrawShape(cr, cloth);
            LegCuffs(cr, f, 0.34, 6, Darken(pal.main, 0.08));
            Waistband(cr, f, Darken(pal.main, 0.08));
            break;
        case 1:
            // Families 1, 3, 4, 8, 10 and the default map to skirt cuts 0 to 5 in that order.
            // Passing look.family straight through would go wrong: 8 would land in the maxi
            // skirt's default case instead of the ruffles.
            SkirtFamily(cr, f, look, 0);
            break;
        case 2: {  // trousers with turn-ups
            Paint jeans = cloth;
            // Even variants swap the garment cloth for an unpatterned blue blend, while odd ones
            // keep it. The trims below read jeans.fill rather than the palette so that they match
            // either one.
            if (look.variant % 2 == 0) {
                jeans = Plain(Mix(pal.main, Hex(0x7FA3D6), 0.55));
                jeans.pattern = Pattern::None;
            }
            Trousers(cr, f, top, 1.0, 5, 2);
            DrawShape(cr, jeans);
            LegCuffs(cr, f, 1.0, 6, Darken(jeans.fill, 0.1));
            Waistband(cr, f, Darken(jeans.fill, 0.12));
            // Pocket curves, mirrored by side. With hipHalf at 40 they run from 36 to 16 out from
            // the centre, starting 2 below the waistband.
            for (int side : {-1, 1})
                Seam(cr, {f.cx + side * (f.hipHalf - 4), top + 12}, {f.cx + side * (f.hipHalf - 14), top + 22},
                     {f.cx + side * (f.hipHalf - 24), top + 12}, jeans.fill);
            break;
        }
        case 3:
            SkirtFamily(cr, f, look, 1);
            break;
        case 4:
            SkirtFamily(cr, f, look, 2);
            break;
        case 5: {  // bloomers, puffed with frilled legs
            Trousers(cr, f, top, 0.26, 10, 8);
            Paint puffy = Plain(Lighten(pal.main, 0.25));
            // This paint is built from a plain colour, so the look's pattern is copied over by
            // hand, with the accent as its ink.
            puffy.pattern = look.pattern;
            puffy.patternInk = pal.accent;
            puffy.patternSize = 18;
            DrawShape(cr, puffy);
            for (const Limb* leg : {&f.legLeft, &f.legRight}) {
                // The frill sits at 0.3, slightly below the trouser hem at 0.26, so it hides the
                // edge and hangs beneath it.
                const Point at = Along(*leg, 0.3);
                FrillHem(cr, at.x - leg->radius - 10, at.x + leg->radius + 10, at.y, 9, pal.trim);
            }
            break;
        }
        case 6:  // wide culottes
            Trousers(cr, f, top, 0.75, 8, 14);
            DrawShape(cr, cloth);
            Waistband(cr, f, pal.accent);
            break;
        case 7:  // leggings
            Trousers(cr, f, top, 0.98, 2, 0);
            DrawShape(cr, cloth);
            break;
        case 8:
            SkirtFamily(cr, f, look, 3);
            break;
        case 9:  // joggers with a drawstring
            Trousers(cr, f, top, 0.96, 7, 2);
            DrawShape(cr, cloth);
            LegCuffs(cr, f, 0.98, 4, Darken(pal.main, 0.1));
            Waistband(cr, f, Darken(pal.main, 0.1));
            // The cords start at top + 6, inside the waistband, so they must be drawn after it to
            // seem to come out of it. They spread from 4 to 8 either side of the centre.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, f.cx + side * 4, top + 6);
                cairo_line_to(cr, f.cx + side * 8, top + 24);
                StrokeLine(cr, pal.trim, 2.5);
            }
            break;
        case 10:
            SkirtFamily(cr, f, look, 4);
            break;
        default:
            SkirtFamily(cr, f, look, 5);
            break;
    }
}

void DrawSkirt(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    Look look = LookFor(key, number, 6);
    // The six families match the cases of SkirtFamily directly, so no mapping is needed here.
    SkirtFamily(cr, f, look, look.family);
}

void DrawSocks(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    Look look = LookFor(key, number, 6);
    const Palette& pal = look.palette;
    // Where the sock begins, as a share of the leg: 0.8 is near the ankle, 0.12 high on the thigh
    // and 0.0 the full leg. The table is indexed by family, so it needs as many entries as the
    // count given to LookFor above.
    static constexpr double kTops[] = {0.8, 0.42, 0.42, 0.12, 0.55, 0.0};
    const double top = kTops[look.family];
    Paint sock = GarmentPaint(look, look.family == 0 ? Hex(0xFFFFFF) : pal.main, 14);
    if (look.family == 2) {
        sock.pattern = Pattern::Stripes;
        sock.patternInk = pal.trim;
        sock.patternSize = 16;
    }
    sock.gloss = false;
    for (const Limb* leg : {&f.legLeft, &f.legRight}) {
        const Point from = Along(*leg, top);
        // Leg and foot go into one path and are painted together, so the cloth and its pattern run
        // across both. The radius stays 1.5 outside the leg, which keeps skin from showing at the
        // edges.
        Capsule(cr, from, leg->radius + 1.5, leg->to, leg->radius * 0.9 + 1.5);
        // The foot is pushed 3 away from the centre line, with the side read from where the leg
        // ends.
        const double out = leg->to.x < f.cx ? -3 : 3;
        Ellipse(cr, leg->to.x + out, f.footY, f.footW * 0.86, f.footH * 0.95);
        DrawShape(cr, sock);
        if (look.family == 4) {  // slouchy leg warmers
            for (int i = 0; i < 3; ++i) {
                // The folds lie at 0.67, 0.78 and 0.89 of the leg, each a shade darker than the
                // one above.
                const Point p = Along(*leg, top + 0.12 + i * 0.11);
                Ellipse(cr, p.x, p.y, leg->radius + 6, 7);
                DrawShape(cr, Plain(Darken(pal.main, 0.05 * i), 1.8));
            }
        } else if (top > 0.05) {
            // Full-length socks start at 0.0 and fail the test above, so they get no band at the
            // hip. White ankle socks take the main colour here, as it appears nowhere else on
            // them.
            Cuff(cr, *leg, top + 0.07, leg->radius + 2.5, look.family == 0 ? pal.main : pal.trim);
        }
        if (look.family == 0) {  // frilled ankle socks
            const Point p = Along(*leg, top);
            FrillHem(cr, p.x - leg->radius - 5, p.x + leg->radius + 5, p.y - 2, 8, Hex(0xFFFFFF));
        }
        if (look.family == 1) {
            const Point p = Along(*leg, top + 0.12);
            // Families 1 and 2 are equally long; the bow marks the first and stripes mark the
            // second. It sits at 0.54 of the leg, below the cuff at 0.49.
            Bow(cr, p.x, p.y, 22, 14);
            DrawShape(cr, Plain(pal.accent, 1.8));
        }
    }
}

void DrawShoes(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    Look look = LookFor(key, number, 10);
    // As with pants, only the cut is fixed, and the colours still follow the number.
    if (key == "doll/Shoes" && number == 1) look.family = 0;  // the default sneakers
    if (key == "pet/Shoes" && number == 27) look.family = 9;  // the default booties
    const Palette& pal = look.palette;
    Paint shoe = Plain(pal.main);
    for (const Limb* leg : {&f.legLeft, &f.legRight}) {
        const double out = leg->to.x < f.cx ? -1 : 1;
        const double x = leg->to.x + out * 3, y = f.footY, w = f.footW, h = f.footH;
        // Leaves a path for the caller to paint, unlike sole and boot, which paint themselves.
        // height moves the top edge alone, while width scales the whole outline; the bottom stays
        // at y + 0.95 h so that soles fit under any cut.
        auto body = [&](double height, double width) {
            SmoothClosed(cr,
                         {{x - w * 0.72 * width, y - h * height},
                          {x + w * 0.72 * width, y - h * height},
                          {x + w * width, y + h * 0.3},
                          {x + w * 0.82 * width, y + h * 0.95},
                          {x - w * 0.82 * width, y + h * 0.95},
                          {x - w * width, y + h * 0.3}},
                         0.8);
        };
        auto sole = [&](Rgb colour, double thickness) {
            // The sole climbs thickness up the shoe and drops 4 below it. The corner radius is
            // half that total, which rounds the ends fully: a thickness of 12 gives a bar 16 high
            // with radius 8. Its width ignores the body's width factor.
            RoundedRect(cr, x - w * 0.92, y + h * 0.95 - thickness, w * 1.84, thickness + 4, thickness / 2 + 2);
            DrawShape(cr, Plain(colour, 2));
        };
        auto boot = [&](double fromT, Rgb colour) {
            // A smaller fromT makes a taller boot: 0.45 for the tall ones, 0.82 for the booties.
            // The shaft goes before the body so that the shoe covers its lower end.
            Capsule(cr, Along(*leg, fromT), leg->radius + 5, leg->to, leg->radius + 5);
            DrawShape(cr, Plain(colour));
        };
        switch (look.family) {
            case 0:  // sneakers
                body(1.0, 1.05);
                DrawShape(cr, Plain(Hex(0xFFFFFF)));
                sole(pal.main, 7);
                for (int i = 0; i < 2; ++i) {
                    cairo_move_to(cr, x - w * 0.35, y - h * 0.5 + i * 7);
                    cairo_line_to(cr, x + w * 0.35, y - h * 0.5 + i * 7);
                }
                StrokeLine(cr, pal.accent, 2.5);
                break;
            case 1:  // mary janes
                body(0.7, 1.0);
                DrawShape(cr, shoe);
                cairo_move_to(cr, x - w * 0.8, y - h * 0.2);
                cairo_line_to(cr, x + w * 0.8, y - h * 0.2);
                StrokeLine(cr, Darken(pal.main, 0.3), 4);
                // Multiplying by out puts the buckle on the outer side of both feet.
                Circle(cr, x + out * w * 0.6, y - h * 0.2, 3.5);
                SetColour(cr, Hex(0xFFE08A));
                cairo_fill(cr);
                break;
            case 2:  // ankle boots
                boot(0.78, pal.main);
                body(1.0, 1.05);
                DrawShape(cr, shoe);
                sole(Darken(pal.main, 0.3), 6);
                break;
            case 3:  // tall boots with a cuff
                boot(0.45, pal.main);
                Cuff(cr, *leg, 0.5, leg->radius + 7, pal.trim);
                body(1.0, 1.05);
                DrawShape(cr, shoe);
                sole(Darken(pal.main, 0.3), 6);
                break;
            case 4:  // ballet flats with a bow
                body(0.55, 0.95);
                DrawShape(cr, shoe);
                Bow(cr, x, y - h * 0.1, 20, 12);
                DrawShape(cr, Plain(pal.accent, 1.8));
                break;
            case 5:  // rain boots
                boot(0.55, pal.main);
                body(1.0, 1.1);
                DrawShape(cr, shoe);
                sole(Hex(0xFFFFFF), 6);
                Circle(cr, Along(*leg, 0.7).x, Along(*leg, 0.7).y, 5);
                DrawShape(cr, Plain(pal.trim, 1.5));
                break;
            case 6:  // platform sandals
                body(0.5, 0.95);
                DrawShape(cr, Plain(pal.trim));
                sole(pal.main, 12);
                cairo_move_to(cr, x - w * 0.6, y - h * 0.45);
                cairo_line_to(cr, x + w * 0.6, y - h * 0.45);
                StrokeLine(cr, pal.main, 5);
                break;
            case 7: {  // bunny slippers
                // The ears come first so that the slipper hides their roots. They span y - 1.8 h
                // to y - 0.6 h and the body starts at y - h, so 0.4 h of each is tucked behind it.
                for (int ear : {-1, 1}) {
                    Ellipse(cr, x + ear * w * 0.35, y - h * 1.2, w * 0.2, h * 0.6);
                    DrawShape(cr, Plain(Hex(0xFFFFFF), 2));
                }
                body(1.0, 1.12);
                DrawShape(cr, Plain(Hex(0xFFFFFF), 2.5));
                Circle(cr, x - w * 0.3, y, 2.5);
                Circle(cr, x + w * 0.3, y, 2.5);
                SetColour(cr, Hex(0x4B2B45));
                cairo_fill(cr);
                Ellipse(cr, x, y + h * 0.35, 4, 3);
                SetColour(cr, pal.accent);
                cairo_fill(cr);
                break;
            }
            case 8:  // loafers with a coin strap
                body(0.75, 1.0);
                DrawShape(cr, Plain(Mix(pal.main, Hex(0x9B6B4E), 0.5)));
                RoundedRect(cr, x - w * 0.5, y - h * 0.45, w, 7, 3);
                // The strap darkens the same blend as the shoe, so the two Mix calls must be
                // changed together.
                DrawShape(cr, Plain(Darken(Mix(pal.main, Hex(0x9B6B4E), 0.5), 0.2), 1.5));
                sole(Hex(0x6B4450), 5);
                break;
            default: {  // soft booties with a pompom
                boot(0.82, pal.main);
                body(1.0, 1.1);
                // Dots go on the foot alone; the shaft has already been painted in the plain main
                // colour.
                Paint knit = Plain(pal.main);
                knit.pattern = Pattern::Dots;
                knit.patternInk = pal.trim;
                knit.patternSize = 12;
                DrawShape(cr, knit);
                Circle(cr, x, y - h * 0.9, 7);
                DrawShape(cr, Plain(pal.trim, 2));
                break;
            }
        }
    }
}

}  // namespace artgen
