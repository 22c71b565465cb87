// Outfit pieces (dresses that replace top, bottom and shoes) and the care
// baby's Jumpsuit and Pajamas.
#include <string_view>

#include "garment.h"
#include "look.h"
#include "outfit_parts.h"
#include "paint.h"
#include "pieces.h"
#include "shapes.h"
#include "trims.h"

namespace artgen {

// Paints one complete dress from the back layer to the front: shoes first, then skirt, sleeves and
// bodice in the order the style needs, with sashes, bows and badges last. Moving a call changes
// what covers what.
void DrawOutfit(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    // The 10 must match the switch: cases 0 to 8 plus the default make ten styles. A new case
    // needs a higher count to be reached, and that also changes which style existing numbers get.
    Look look = LookFor(key, number, 10);
    const Palette& pal = look.palette;
    Paint cloth = GarmentPaint(look, pal.main, 20);
    const double knee = KneeY(f);
    switch (look.family) {
        case 0:  // A-line dress with a sash
            SimpleShoes(cr, f, pal.accent, false);
            // The skirt starts at waistY - 4 and the bodice, painted later, ends at waistY + 6, so
            // they overlap by 10 and no gap shows at the waist. The sash then covers the seam.
            SkirtShape(cr, f, f.waistY - 4, knee, 30, 0);
            DrawShape(cr, cloth);
            PuffPair(cr, f, 11, pal.main);
            Bodice(cr, f, cloth, Neckline::Round, f.waistY + 6);
            WaistSash(cr, f, pal.accent, true);
            break;
        case 1:  // sailor dress
            SimpleShoes(cr, f, Hex(0x6B5A8E), false);
            SkirtShape(cr, f, f.waistY - 4, knee - 10, 24, 0);
            DrawShape(cr, Plain(pal.accent));
            ShortSleeves(cr, f, Hex(0xFFFFFF));
            Bodice(cr, f, Plain(Hex(0xFFFFFF)), Neckline::Vee, f.waistY + 6);
            // The collar and bow lie over the bodice, so they follow it.
            SailorCollar(cr, f, pal.accent, Hex(0xFFFFFF));
            NeckBow(cr, f, f.shoulderY + 30, 30, Hex(0xF2657E));
            break;
        case 2: {  // pinafore over a blouse
            SimpleShoes(cr, f, Hex(0x9B6B4E), false);
            ShortSleeves(cr, f, Hex(0xFFFFFF));
            // Here the blouse comes before the skirt, the reverse of the A-line dress, because the
            // pinafore is worn over it.
            Bodice(cr, f, Plain(Hex(0xFFFFFF)), Neckline::Round, f.waistY + 6);
            RoundCollar(cr, f, Hex(0xFFFFFF));
            SkirtShape(cr, f, f.waistY - 4, knee - 4, 26, 0);
            DrawShape(cr, cloth);
            // The bib's lower edge falls at waistY + 6 (20 - 14), overlapping the skirt top at
            // waistY - 4. It is painted in the same cloth, so the two read as one piece.
            RoundedRect(cr, f.cx - f.waistHalf * 0.6, f.shoulderY + 20, f.waistHalf * 1.2, f.waistY - f.shoulderY - 14,
                        8);
            DrawShape(cr, cloth);
            for (int side : {-1, 1}) {
                cairo_move_to(cr, f.cx + side * f.waistHalf * 0.5, f.shoulderY + 24);
                cairo_line_to(cr, f.cx + side * (f.shoulderHalf - 10), f.shoulderY - 2);
                StrokeLine(cr, pal.main, 9);
            }
            break;
        }
        case 3:  // princess dress
            SimpleShoes(cr, f, pal.accent, false);
            // Counts down so the longest layer is painted last. The hems fall at knee - 22, knee -
            // 8 and knee + 6 while the spread shrinks from 60 to 52 to 44, so the shorter layers
            // show where they reach past the front one. The middle layer takes the trim colour.
            for (int layer = 2; layer >= 0; --layer) {
                SkirtShape(cr, f, f.waistY - 4, knee + 6 - layer * 14, 44 + layer * 8, 6);
                DrawShape(cr, Plain(layer == 1 ? pal.trim : pal.main));
            }
            PuffPair(cr, f, 15, pal.trim);
            Bodice(cr, f, cloth, Neckline::Square, f.waistY + 6);
            Heart(cr, f.cx, f.shoulderY + 30, 26);
            DrawShape(cr, Plain(pal.accent, 2));
            break;
        // The braces are required: without them the later case labels would jump over the
        // initialisation of skirt and jacket, which C++ rejects.
        case 4: {  // school uniform
            SimpleShoes(cr, f, Hex(0x6B4450), false);
            SkirtShape(cr, f, f.waistY, knee - 12, 22, 0);
            Paint skirt = Plain(pal.accent);
            // The checks are fixed for this style, whatever pattern the look drew, with a darker
            // shade of the skirt as ink.
            skirt.pattern = Pattern::Checks;
            skirt.patternInk = Darken(pal.accent, 0.3);
            DrawShape(cr, skirt);
            for (const Limb* arm : {&f.armLeft, &f.armRight}) {
                // These are the jacket's sleeves, with the same margin of 7 as its front panels
                // below, so they match in bulk.
                Sleeve(cr, *arm, 0.9, 7);
                DrawShape(cr, Plain(pal.main));
            }
            Bodice(cr, f, Plain(Hex(0xFFFFFF)), Neckline::Vee, f.waistY + 4);
            // The jacket ends just above the hip and is painted as two halves over the blouse,
            // which stays visible in the opening between them.
            TopCut jacket{f.hipY - 4};
            jacket.margin = 7;
            for (int side : {-1, 1}) {
                OpenFrontPanel(cr, f, jacket, side, f.neckHalf * 0.9);
                DrawShape(cr, Plain(pal.main));
            }
            NeckBow(cr, f, f.shoulderY + 4, 28, Hex(0xE8717A));
            break;
        }
        case 5:  // jumpsuit with a belt
            SimpleShoes(cr, f, pal.accent, false);
            // The trousers rise to waistY - 10 and the bodice comes down to waistY + 8; the belt
            // reaches waistY + 9 and so covers the bodice's edge.
            Trousers(cr, f, f.waistY - 10, 0.96, 7, 6);
            DrawShape(cr, cloth);
            ShortSleeves(cr, f, pal.main);
            Bodice(cr, f, cloth, Neckline::Vee, f.waistY + 8);
            WaistSash(cr, f, Darken(pal.main, 0.2), false);
            break;
        case 6: {  // yukata with an obi
            SimpleShoes(cr, f, Hex(0xB5835A), false);
            for (const Limb* arm : {&f.armLeft, &f.armRight}) {
                WideSleeve(cr, f, *arm, 0.75, 18);
                DrawShape(cr, cloth);
            }
            // The hem is taken from the end of the leg instead of the knee, 12 above it, which
            // gives the robe its full length.
            SkirtShape(cr, f, f.waistY - 4, f.legLeft.to.y - 12, 10, 0);
            DrawShape(cr, cloth);
            Bodice(cr, f, cloth, Neckline::Vee, f.waistY + 8);
            // One diagonal line from the neck to the waist suggests the crossed front. It ends at
            // waistY, where the obi painted next hides its end.
            cairo_move_to(cr, f.cx - f.neckHalf, f.shoulderY - 8);
            cairo_line_to(cr, f.cx + f.waistHalf * 0.3, f.waistY);
            StrokeLine(cr, pal.trim, 6);
            WaistSash(cr, f, pal.accent, false);
            break;
        }
        case 7: {  // idol stage dress
            SimpleShoes(cr, f, Hex(0xFFFFFF), true);
            for (int layer = 1; layer >= 0; --layer) {
                SkirtShape(cr, f, f.waistY - 4, knee - 16 - layer * 0, 34 + layer * 14, 9);
                DrawShape(cr, Plain(layer ? pal.trim : pal.main));
            }
            // The frill goes on before the bodice, which covers its middle and leaves the ends
            // standing out beyond the shoulders.
            FrillHem(cr, f.cx - f.shoulderHalf - 8, f.cx + f.shoulderHalf + 8, f.shoulderY + 2, 12, pal.trim);
            Bodice(cr, f, cloth, Neckline::Square, f.waistY + 6);
            SoftStar(cr, f.cx, f.shoulderY + 30, 16, 8, 5);
            DrawShape(cr, Plain(Hex(0xFFE070), 2));
            for (int side : {-1, 1}) {
                Bow(cr, f.cx + side * (f.waistHalf + 10), f.waistY + 4, 26, 18);
                DrawShape(cr, Plain(pal.accent, 2));
            }
            break;
        }
        case 8: {  // overall dress
            SimpleShoes(cr, f, pal.accent, false);
            ShortSleeves(cr, f, pal.trim);
            Bodice(cr, f, Plain(pal.trim), Neckline::Round, f.waistY + 6);
            // Painted over the top, so the skirt covers the top's lower edge; the bib then reaches
            // waistY + 10 and joins the skirt.
            SkirtShape(cr, f, f.waistY - 4, knee - 8, 20, 0);
            DrawShape(cr, cloth);
            OverallBib(cr, f, cloth);
            break;
        }
        default:  // sporty tennis dress
            SimpleShoes(cr, f, Hex(0xFFFFFF), false);
            SkirtShape(cr, f, f.waistY - 4, knee - 18, 22, 0);
            DrawShape(cr, Plain(pal.main));
            Bodice(cr, f, Plain(pal.main), Neckline::Vee, f.waistY + 6);
            // The side stripes run from shoulder to waist and must follow the bodice, which would
            // otherwise paint over them.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, f.cx + side * (f.shoulderHalf - 2), f.shoulderY + 4);
                cairo_line_to(cr, f.cx + side * (f.waistHalf + 4), f.waistY);
                StrokeLine(cr, pal.trim, 5);
            }
            break;
    }
}

// Paints overalls only, with no shoes or top, so whatever is already on the surface shows around
// the bib and below the legs.
void DrawJumpsuit(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    Look look = LookFor(key, number, 3);
    const Palette& pal = look.palette;
    Paint cloth = GarmentPaint(look, pal.main, 18);
    // The three families differ only in leg length: long, short and in between. The palette and
    // pattern still vary with the number.
    const double length = look.family == 0 ? 0.95 : look.family == 1 ? 0.35 : 0.6;
    // The trousers start at waistY - 6 and the bib ends at waistY + 10, an overlap of 16 that
    // hides the join.
    Trousers(cr, f, f.waistY - 6, length, 7, 4);
    DrawShape(cr, cloth);
    OverallBib(cr, f, cloth);
}

void DrawPajamas(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    Look look = LookFor(key, number, 4);
    const Palette& pal = look.palette;
    Paint cloth = Plain(pal.main);
    // One pattern per family, so the table's length must equal the 4 passed to LookFor, or the
    // index could run past its end. The family picks the pattern here, not look.pattern, so
    // neighbouring numbers always differ in pattern.
    static constexpr Pattern kSleepy[] = {Pattern::Stars, Pattern::Dots, Pattern::Stripes, Pattern::Hearts};
    cloth.pattern = kSleepy[look.family];
    cloth.patternInk = pal.trim;
    cloth.patternSize = 20;
    Trousers(cr, f, f.waistY - 4, 0.95, 7, 4);
    DrawShape(cr, cloth);
    for (const Limb* arm : {&f.armLeft, &f.armRight}) {
        Sleeve(cr, *arm, 0.9, 6);
        DrawShape(cr, cloth);
    }
    // The jacket hangs to hipY + 6 and is painted after the trousers and sleeves, so it covers the
    // waistband and the tops of the sleeves.
    TopCut cut{f.hipY + 6};
    cut.margin = 7;
    TorsoPiece(cr, f, cut);
    DrawShape(cr, cloth);
    RoundCollar(cr, f, pal.trim);
    // The row stops at hipY - 10, which keeps it 16 above the jacket's hem.
    Buttons(cr, f.cx, f.shoulderY + 22, f.hipY - 10, 4, pal.accent, 4);
    Moon(cr, f.cx - f.shoulderHalf * 0.55, f.shoulderY + 36, 10);
    DrawShape(cr, Plain(Hex(0xFFE899), 1.8));
}

}  // namespace artgen
