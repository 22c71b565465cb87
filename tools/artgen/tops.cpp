// Shirt and Coat pieces: tops over the body, coats open over the shirt.
#include <string_view>

#include "garment.h"
#include "look.h"
#include "paint.h"
#include "pieces.h"
#include "shapes.h"
#include "trims.h"

namespace artgen {
namespace {

// Sleeve only builds the path, so each arm is painted before the next is started. Callers run this
// before the torso, which then covers the sleeve's shoulder end.
void Sleeves(cairo_t* cr, const Figure& f, double length, double margin, const Paint& paint, double flare = 0) {
    for (const Limb* arm : {&f.armLeft, &f.armRight}) {
        Sleeve(cr, *arm, length, margin, flare);
        DrawShape(cr, paint);
    }
}

void Puffs(cairo_t* cr, const Figure& f, double size, const Paint& paint) {
    for (const Limb* arm : {&f.armLeft, &f.armRight}) {
        PuffSleeve(cr, f, *arm, size);
        DrawShape(cr, paint);
    }
}

// The extra unit makes the cuff stand slightly proud of a sleeve with the same margin: an arm of
// radius 18 and a margin of 5 give 24. Pass the sleeve's own length as the position, or the cuff
// won't sit on its end.
void Cuffs(cairo_t* cr, const Figure& f, double at, double margin, Rgb colour) {
    for (const Limb* arm : {&f.armLeft, &f.armRight}) Cuff(cr, *arm, at, arm->radius + margin + 1, colour);
}

}  // namespace

// The look picks one of the families below, and its palette and pattern colour it. Within a family
// the order is the layering: sleeves first, then the torso over their tops, then collars, buttons
// and frills.
void DrawShirt(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    // Twelve is the number of families in the switch, cases 0 to 10 plus the default, and must
    // change with them.
    Look look = LookFor(key, number, 12);
    // the default shirts, which come back when an outfit is taken off, are plain tees
    if ((key == "doll/Shirt" && number == 53) || (key == "pet/Shirt" && number == 1)) look.family = 0;
    const Palette& pal = look.palette;
    Paint body = GarmentPaint(look, pal.main, f.baby ? 22 : 20);
    // Sleeves mostly use this unpatterned paint in the same main colour, leaving the pattern to
    // the torso.
    Paint plain = Plain(pal.main);
    plain.gloss = false;
    const double hem = f.hipY - 6;
    // A family must adjust the cut before it calls TorsoPiece, which reads the neckline, flare and
    // bottom edge from it.
    TopCut cut{hem};
    switch (look.family) {
        case 0:  // tee
            Sleeves(cr, f, 0.32, 5, plain);
            TorsoPiece(cr, f, cut);
            DrawShape(cr, body);
            Cuffs(cr, f, 0.32, 5, pal.trim);
            break;
        case 1:  // blouse with a round collar and puffed sleeves
            Puffs(cr, f, 12, plain);
            cut.flare = 4;
            TorsoPiece(cr, f, cut);
            DrawShape(cr, body);
            RoundCollar(cr, f, pal.trim);
            Buttons(cr, f.cx, f.shoulderY + 22, hem - 16, 3, pal.accent);
            break;
        case 2:  // sailor top
            Sleeves(cr, f, 0.34, 5, plain);
            // The look's own pattern is dropped here. The collar follows the palette, while the
            // bow below keeps one fixed colour.
            body.pattern = Pattern::None;
            TorsoPiece(cr, f, cut);
            DrawShape(cr, body);
            SailorCollar(cr, f, pal.accent, pal.trim);
            NeckBow(cr, f, f.shoulderY + 30, 30, Hex(0xF2657E));
            break;
        case 3:  // camisole with lace
            // This family has no sleeves, so the arms stay bare.
            cut.neck = Neckline::Square;
            cut.neckDepth = 8;
            cut.bottomY = hem - 6;
            TorsoPiece(cr, f, cut);
            DrawShape(cr, body);
            FrillHem(cr, f.cx - f.hipHalf - 2, f.cx + f.hipHalf + 2, hem - 4, 12, pal.trim);
            break;
        case 4:  // long-sleeved stripes
            // The stripes are set before the sleeves are drawn, because here the sleeves share the
            // torso's paint.
            body.pattern = Pattern::Stripes;
            body.patternInk = pal.trim;
            Sleeves(cr, f, 0.9, 4, body);
            TorsoPiece(cr, f, cut);
            DrawShape(cr, body);
            Cuffs(cr, f, 0.9, 4, pal.accent);
            break;
        case 5:  // turtleneck sweater
            cut.neck = Neckline::High;
            Sleeves(cr, f, 0.92, 5, plain);
            TorsoPiece(cr, f, cut);
            DrawShape(cr, body);
            for (int i = 0; i < 4; ++i)
                Seam(cr, {f.cx - f.hipHalf + 10 + i * 4.0, hem - 14}, {f.cx, hem - 10 + i * 0.0},
                     {f.cx + f.hipHalf - 10, hem - 14}, pal.main);
            Cuffs(cr, f, 0.92, 5, Darken(pal.main, 0.06));
            break;
        case 6:  // crop top with a frill
            Puffs(cr, f, 10, plain);
            // The bottom edge moves up from the hips to just above the waist, so the frill below
            // takes its width from the waist as well.
            cut.bottomY = f.waistY - 4;
            cut.neck = Neckline::Boat;
            TorsoPiece(cr, f, cut);
            DrawShape(cr, body);
            FrillHem(cr, f.cx - f.waistHalf - 6, f.cx + f.waistHalf + 6, f.waistY - 2, 11, pal.trim);
            break;
        case 7:  // buttoned shirt with collar
            Sleeves(cr, f, 0.36, 5, plain);
            TorsoPiece(cr, f, cut);
            DrawShape(cr, body);
            PointedCollar(cr, f, pal.trim);
            Buttons(cr, f.cx, f.shoulderY + 20, hem - 14, 4, pal.trim, 3.5);
            // The pocket sits halfway between the centre line and the left shoulder, on one side
            // only.
            Pocket(cr, f.cx - f.shoulderHalf * 0.5, f.shoulderY + 36, 18, 16, Darken(pal.main, 0.04));
            break;
        case 8: {  // hoodie
            // the hood lies behind the neck
            SmoothClosed(cr,
                         {{f.cx - f.shoulderHalf + 2, f.shoulderY + 2},
                          {f.cx - f.neckHalf - 18, f.neckTop + 6},
                          {f.cx + f.neckHalf + 18, f.neckTop + 6},
                          {f.cx + f.shoulderHalf - 2, f.shoulderY + 2}},
                         0.7);
            // The hood has to be painted before sleeves and torso, which then cover its lower
            // edge.
            DrawShape(cr, Plain(Darken(pal.main, 0.08)));
            Sleeves(cr, f, 0.92, 6, plain);
            TorsoPiece(cr, f, cut);
            DrawShape(cr, body);
            Pocket(cr, f.cx, hem - 30, f.waistHalf * 1.2, 26, Darken(pal.main, 0.05));
            for (int side : {-1, 1}) {
                cairo_move_to(cr, f.cx + side * 9, f.shoulderY - 2);
                cairo_line_to(cr, f.cx + side * 11, f.shoulderY + 34);
                StrokeLine(cr, pal.trim, 3);
                // The bead's centre is 2 units below the end of the cord and its radius is 4, so
                // it hides the cord's tip.
                Circle(cr, f.cx + side * 11, f.shoulderY + 36, 4);
                SetColour(cr, pal.accent);
                cairo_fill(cr);
            }
            Cuffs(cr, f, 0.92, 6, Darken(pal.main, 0.08));
            break;
        }
        case 9:  // off the shoulder, with a frilled neckline
            cut.neck = Neckline::Boat;
            cut.flare = 6;
            Sleeves(cr, f, 0.3, 6, plain, 4);
            TorsoPiece(cr, f, cut);
            DrawShape(cr, body);
            // Drawn after the torso, the frill runs the full shoulder width and covers the top
            // edge.
            FrillHem(cr, f.cx - f.shoulderHalf - 2, f.cx + f.shoulderHalf + 2, f.shoulderY - 4, 12, pal.trim);
            break;
        case 10:  // bow blouse with long puffed sleeves
            // Long sleeves and cuffs come first, then the puffs over the upper arms, then the
            // torso over the puffs' inner ends. The cuff's margin is smaller than the sleeve's, so
            // the wide sleeve looks gathered at the wrist.
            Sleeves(cr, f, 0.9, 7, plain, 3);
            Cuffs(cr, f, 0.9, 5, pal.trim);
            Puffs(cr, f, 11, plain);
            TorsoPiece(cr, f, cut);
            DrawShape(cr, body);
            NeckBow(cr, f, f.shoulderY - 2, 38, pal.accent);
            break;
        default: {  // sweater vest over a white shirt
            Sleeves(cr, f, 0.38, 5, Plain(Hex(0xFFFFFF)));
            TorsoPiece(cr, f, cut);
            DrawShape(cr, Plain(Hex(0xFFFFFF)));
            // The white shirt is already painted with the default neckline, so the same cut can be
            // reused: a deeper V and a wider margin put the vest on top and leave the shirt
            // showing at the neck.
            cut.neck = Neckline::Vee;
            cut.neckDepth = 14;
            cut.margin = 6;
            TorsoPiece(cr, f, cut);
            // A vest without a pattern falls back to checks, so this family is never plain.
            body.pattern = look.pattern == Pattern::None ? Pattern::Checks : look.pattern;
            DrawShape(cr, body);
            PointedCollar(cr, f, Hex(0xFFFFFF));
            break;
        }
    }
}

// Works like DrawShirt, with a family that decides the shape, but most families build the front
// from two separate panels so that the shirt shows between them. Sleeves come before the panels,
// and trims last.
void DrawCoat(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    Look look = LookFor(key, number, 12);
    const Palette& pal = look.palette;
    Paint cloth = GarmentPaint(look, pal.main, 22);
    if (look.variant % 2 == 1) cloth.pattern = Pattern::None;  // every other round of families is plain
    // The copy is taken after the pattern has been dropped for odd variants, so sleeves and panels
    // agree. Changes a family makes to the cloth later don't reach the sleeves.
    Paint sleeve = cloth;
    // Half the width of the opening: a neckHalf of 20 leaves 18 units on either side of the
    // centre. Lapels and buttons are placed from it, so they move with the panel edges.
    const double gap = f.neckHalf * 0.9;
    TopCut cut{f.hipY + 14};
    cut.margin = 8;
    cut.flare = 6;
    // The cut is captured by reference, so bottom edge, flare and margin may be set in a case as
    // long as that happens before this is called. A copy would freeze the values above.
    auto panels = [&](const Paint& paint) {
        for (int side : {-1, 1}) {
            OpenFrontPanel(cr, f, cut, side, gap);
            DrawShape(cr, paint);
        }
    };
    // One five-cornered shape is mirrored by the sign of side. Its inner edge follows the opening,
    // so it must be drawn after the panels it lies on.
    auto lapels = [&](Rgb colour) {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, f.cx + side * (f.neckHalf + 4), f.shoulderY - 9);
            cairo_line_to(cr, f.cx + side * (f.neckHalf + 22), f.shoulderY + 8);
            cairo_line_to(cr, f.cx + side * (gap + 12), f.shoulderY + 20);
            cairo_line_to(cr, f.cx + side * gap, f.shoulderY + 48);
            cairo_line_to(cr, f.cx + side * gap, f.shoulderY - 2);
            cairo_close_path(cr);
            Paint p = Plain(colour, 2.4);
            p.gloss = false;
            DrawShape(cr, p);
        }
    };
    switch (look.family) {
        case 0:  // blazer
            Sleeves(cr, f, 0.92, 8, sleeve);
            panels(cloth);
            lapels(Darken(pal.main, 0.1));
            for (int side : {-1, 1}) Buttons(cr, f.cx + side * (gap + 8), f.waistY - 6, f.waistY + 20, 2, pal.accent);
            break;
        case 1:  // cardigan
            Sleeves(cr, f, 0.94, 7, sleeve);
            Cuffs(cr, f, 0.94, 7, Darken(pal.main, 0.08));
            panels(cloth);
            // The last button is placed from the bottom edge of the cut, so a longer cardigan
            // spreads its four buttons further apart.
            for (int side : {-1, 1})
                Buttons(cr, f.cx + side * (gap + 7), f.shoulderY + 26, cut.bottomY - 14, 4, pal.trim, 4);
            break;
        case 2:  // long coat with a belt
            // The hem drops well below the crotch, and the larger flare widens the skirt of the
            // coat to suit.
            cut.bottomY = f.crotchY + 70;
            cut.flare = 16;
            Sleeves(cr, f, 0.94, 8, sleeve);
            panels(cloth);
            lapels(Darken(pal.main, 0.08));
            // The belt spans the open front as well: a waistHalf of 50 gives a band 120 wide. The
            // buckle painted over it is 20 high against 14, so it sticks out by 3 above and below.
            RoundedRect(cr, f.cx - f.waistHalf - 10, f.waistY - 6, (f.waistHalf + 10) * 2, 14, 5);
            DrawShape(cr, Plain(pal.accent, 2));
            RoundedRect(cr, f.cx - 10, f.waistY - 9, 20, 20, 4);
            DrawShape(cr, Plain(Hex(0xFFE08A), 2));
            break;
        case 3:  // bolero, cropped with puffed sleeves
            // The bottom edge lies above the waist, and without flare the short panels hang
            // straight.
            cut.bottomY = f.waistY - 14;
            cut.flare = 0;
            Puffs(cr, f, 14, sleeve);
            panels(cloth);
            break;
        case 4: {  // raincoat with toggles
            cut.bottomY = f.crotchY + 40;
            cut.flare = 14;
            Sleeves(cr, f, 0.95, 9, sleeve, 3);
            panels(cloth);
            for (int side : {-1, 1})
                for (int i = 0; i < 3; ++i) {
                    // Three toggles per side sit 40 units apart, at 34, 74 and 114 below the
                    // shoulder line. Subtracting 7, half the width, centres them 4 units outside
                    // the panel edge.
                    RoundedRect(cr, f.cx + side * (gap + 4) - 7, f.shoulderY + 34 + i * 40, 14, 6, 3);
                    DrawShape(cr, Plain(pal.trim, 1.5));
                }
            break;
        }
        case 5: {  // parka with fluffy trim
            cut.bottomY = f.crotchY + 24;
            Sleeves(cr, f, 0.92, 9, sleeve);
            panels(cloth);
            const Rgb fur = Hex(0xFFF6EA);
            // The trim lies on the panels' bottom edge and is wider than the hips, so it hides the
            // hem and also crosses the opening.
            FrillHem(cr, f.cx - f.hipHalf - 16, f.cx + f.hipHalf + 16, cut.bottomY, 14, fur);
            for (const Limb* arm : {&f.armLeft, &f.armRight}) {
                // The fur is centred at 0.9 of the arm, just short of the sleeve length of 0.92,
                // so it wraps the sleeve's end.
                const Point end = Along(*arm, 0.9);
                Ellipse(cr, end.x, end.y, arm->radius + 12, 12);
                DrawShape(cr, Plain(fur, 2));
            }
            FrillHem(cr, f.cx - f.shoulderHalf - 2, f.cx + f.shoulderHalf + 2, f.shoulderY - 6, 14, fur);
            break;
        }
        case 6: {  // varsity jacket
            Paint arms = Plain(pal.trim);
            Sleeves(cr, f, 0.92, 8, arms);
            Cuffs(cr, f, 0.92, 8, pal.accent);
            // The sleeves have their own plain paint, so only the panels need their pattern
            // removed.
            cloth.pattern = Pattern::None;
            panels(cloth);
            for (int side : {-1, 1})
                Buttons(cr, f.cx + side * (gap + 6), f.shoulderY + 24, cut.bottomY - 16, 4, pal.trim, 4);
            SoftStar(cr, f.cx - f.shoulderHalf * 0.55, f.shoulderY + 40, 13, 6, 5);
            DrawShape(cr, Plain(pal.accent, 2));
            break;
        }
        case 7: {  // short cape with a bow
            // The cape is one closed shape reaching 30 units past each shoulder. It uses neither
            // sleeves nor panels, so the cut and the opening have no effect here.
            SmoothClosed(cr,
                         {{f.cx - f.neckHalf - 6, f.shoulderY - 12},
                          {f.cx - f.shoulderHalf - 30, f.waistY + 6},
                          {f.cx, f.waistY + 18},
                          {f.cx + f.shoulderHalf + 30, f.waistY + 6},
                          {f.cx + f.neckHalf + 6, f.shoulderY - 12}},
                         0.8);
            DrawShape(cr, cloth);
            NeckBow(cr, f, f.shoulderY - 2, 34, pal.accent);
            break;
        }
        case 8: {  // haori with wide sleeves
            for (const Limb* arm : {&f.armLeft, &f.armRight}) {
                WideSleeve(cr, f, *arm, 0.7, 12);
                DrawShape(cr, sleeve);
            }
            cut.bottomY = f.crotchY + 30;
            // Plain cloth gets checks on the panels only; the sleeves are already painted and keep
            // their own paint.
            if (cloth.pattern == Pattern::None) cloth.pattern = Pattern::Checks;
            panels(cloth);
            // The bands trace the panel edges from neck to hem, so they need the final bottom edge
            // and must follow the panels.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, f.cx + side * (f.neckHalf + 2), f.shoulderY - 8);
                cairo_line_to(cr, f.cx + side * gap, cut.bottomY);
                StrokeLine(cr, pal.trim, 7);
            }
            break;
        }
        case 9: {  // denim-like jacket with seams
            // Half palette colour and half fixed blue keeps the coats distinct while all look like
            // denim. The paint replaces the cloth entirely, so the look's pattern is not used, and
            // the trims are darkened from the mixed colour to match.
            Paint denim = Plain(Mix(pal.main, Hex(0x7FA3D6), 0.5));
            Sleeves(cr, f, 0.92, 8, denim);
            Cuffs(cr, f, 0.92, 8, Darken(denim.fill, 0.1));
            cut.bottomY = f.hipY - 4;
            panels(denim);
            for (int side : {-1, 1}) {
                Pocket(cr, f.cx + side * (gap + 18), f.shoulderY + 40, 22, 18, Darken(denim.fill, 0.06));
                // Equal top and bottom positions with a count of 1 place a single button, 4 units
                // above the pocket's own position.
                Buttons(cr, f.cx + side * (gap + 18), f.shoulderY + 36, f.shoulderY + 36, 1, Hex(0xE9C46A), 3);
            }
            PointedCollar(cr, f, Darken(denim.fill, 0.05));
            break;
        }
        case 10: {  // fluffy teddy coat
            cut.bottomY = f.crotchY + 20;
            Sleeves(cr, f, 0.92, 10, sleeve);
            panels(cloth);
            for (int side : {-1, 1}) {
                // One large button per side is drawn as a plain circle, centred 10 units outside
                // the opening.
                Circle(cr, f.cx + side * (gap + 10), f.waistY - 10, 9);
                DrawShape(cr, Plain(pal.accent, 2));
            }
            RoundCollar(cr, f, pal.trim);
            break;
        }
        default: {  // open waistcoat
            // Without sleeves, those of the shirt beneath stay visible. The margin drops from 8 to
            // 6 for a closer fit, and must be set before the panels are built.
            cut.bottomY = f.hipY - 10;
            cut.margin = 6;
            panels(cloth);
            for (int side : {-1, 1})
                Buttons(cr, f.cx + side * (gap + 6), f.shoulderY + 34, cut.bottomY - 12, 3, pal.trim, 3.5);
            break;
        }
    }
}

}  // namespace artgen
