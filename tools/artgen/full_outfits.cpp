// FullOutfit pieces: costumes that replace the bare body too, so they cover
// neck, arms and legs; two of them are the rate-us rewards.
#include <cstdint>
#include <string_view>

#include "catalogue/rate_us_rewards.h"
#include "garment.h"
#include "look.h"
#include "outfit_parts.h"
#include "paint.h"
#include "pieces.h"
#include "shapes.h"
#include "trims.h"

namespace artgen {
namespace {

// The rate-us rewards: a golden star stage dress and a rainbow heart gown.
void RateUsOutfit(cairo_t* cr, const Figure& f, int number) {
    // Only the second reward number selects the rainbow gown; any other value gives the gold
    // dress.
    const bool rainbow = number == tw::kRateUsRewardPieces[1];
    const Rgb gold = Hex(0xFFD56B), cream = Hex(0xFFF6DA);
    const Rgb main = rainbow ? Hex(0xFFB8D8) : gold;
    Tights(cr, f, rainbow ? Hex(0xFFF0F7) : cream);
    SimpleShoes(cr, f, rainbow ? Hex(0xC9A6F2) : Hex(0xF4B942), true);
    FullSleeves(cr, f, rainbow ? Hex(0xFFFFFF) : cream);
    Gloves(cr, f, Hex(0xFFFFFF));
    HighCollar(cr, f, rainbow ? Hex(0xFFFFFF) : cream);
    static constexpr Rgb kRainbow[] = {Hex(0xFF9AA8), Hex(0xFFC48C), Hex(0xFFEE99),
                                       Hex(0xA9E4B8), Hex(0xA9CCF6), Hex(0xCBB3F4)};
    const double top = f.waistY - 4, bottom = f.footY - 24;
    // Painted from the longest layer to the shortest, so each shorter one lies on top and leaves a
    // strip of the one below visible. The index also picks from kRainbow, so the number of layers
    // must not exceed its six colours.
    for (int layer = 5; layer >= 0; --layer) {
        // The hem goes from 35% of the skirt length at layer 0 to 100% at layer 5. On the doll top
        // is 496 and bottom 676, which gives hems at 559 and 676.
        const double y = top + (bottom - top) * (0.35 + 0.13 * layer);
        SkirtShape(cr, f, top, y, 36 + layer * 9, 8);
        // The gold dress alternates plain gold on even layers with a creamier mix on odd ones.
        Paint p = Plain(rainbow ? kRainbow[layer] : Mix(gold, cream, layer % 2 ? 0.55 : 0.0));
        // Layer 0 is painted last and lies on top, so it alone gets the gloss.
        p.gloss = layer == 0;
        DrawShape(cr, p);
    }
    Paint bodice = Plain(main);
    bodice.pattern = rainbow ? Pattern::Hearts : Pattern::Stars;
    bodice.patternInk = Hex(0xFFFFFF);
    bodice.patternSize = 20;
    // The bodice comes after the skirt and ends 14 below the skirt's top edge, hiding the join.
    Bodice(cr, f, bodice, Neckline::Round, f.waistY + 10);
    PuffPair(cr, f, 14, rainbow ? Hex(0xFFFFFF) : cream);
    if (rainbow) {
        Heart(cr, f.cx, f.shoulderY + 36, 40);
        DrawShape(cr, Plain(Hex(0xFF6F9E), 2.5));
    } else {
        SoftStar(cr, f.cx, f.shoulderY + 36, 26, 12, 5);
        DrawShape(cr, Plain(Hex(0xFFE899), 2.5));
    }
    // glitter around the hem
    Rng sparkle(static_cast<std::uint64_t>(number));
    // The generator is seeded with the piece number, so drawing the same piece again scatters the
    // glitter the same way.
    for (int i = 0; i < 14; ++i) {
        Sparkle(cr, f.cx + sparkle.Range(-f.hipHalf - 50, f.hipHalf + 50), sparkle.Range(top + 40, bottom),
                sparkle.Range(5, 11));
        SetColour(cr, Hex(0xFFFFFF), 0.95);
        cairo_fill(cr);
    }
}

}  // namespace

void DrawFullOutfit(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    // Reward numbers are caught first and never reach the palette and family choice below.
    if (tw::IsRateUsRewardNumber(number)) {
        RateUsOutfit(cr, f, number);
        return;
    }
    // The look supplies both the colours and the family. The number 10 matches the ten costumes in
    // the switch, where default takes the last one.
    Look look = LookFor(key, number, 10);
    const Palette& pal = look.palette;
    Paint cloth = GarmentPaint(look, pal.main, 22);
    // Long skirts are measured from this line, 14 above the foot centre: 686 on the doll and 646
    // on the pet.
    const double floor = f.footY - 14;
    // Within each case, later shapes cover earlier ones, so the order of calls is the layering.
    // Limb covers come early, while the torso, collar and ornaments follow and hide the joins.
    switch (look.family) {
        case 0: {  // animal onesie with paws and a round tummy patch
            Trousers(cr, f, f.waistY - 20, 1.0, 9, 4);
            DrawShape(cr, Plain(pal.main));
            for (const Limb* leg : {&f.legLeft, &f.legRight}) {
                // Moves each paw 3 away from the body's axis. The doll's left leg ends at x = 226,
                // so its paw is centred at 223.
                const double out = leg->to.x < f.cx ? -3 : 3;
                Ellipse(cr, leg->to.x + out, f.footY, f.footW + 4, f.footH + 4);
                DrawShape(cr, Plain(pal.main));
            }
            FullSleeves(cr, f, pal.main, 8);
            Gloves(cr, f, pal.main);
            SuitTop(cr, f, Plain(pal.main), f.hipY + 4, 8);
            // The patch scales with the figure: on the doll it is about 31 by 58 in half sizes,
            // and on the pet about 52 by 50, following its wider waist.
            Ellipse(cr, f.cx, (f.waistY + f.hipY) / 2 - 6, f.waistHalf * 0.7, (f.hipY - f.shoulderY) * 0.42);
            DrawShape(cr, Plain(pal.trim, 2));
            HighCollar(cr, f, pal.main);
            // a round tail peeking out at the hip
            Circle(cr, f.cx + f.hipHalf + 10, f.hipY - 4, 16);
            DrawShape(cr, Plain(pal.trim, 2.5));
            break;
        }
        case 1: {  // ball gown with long gloves
            FullSleeves(cr, f, Lighten(pal.main, 0.4));
            Gloves(cr, f, Hex(0xFFFFFF));
            SkirtShape(cr, f, f.waistY - 4, floor, 70, 0);
            DrawShape(cr, cloth);
            // The frill reaches 76 past the hips on both sides, to x = 126 and 386 on the doll. It
            // is drawn after the skirt so that it covers the hem.
            FrillHem(cr, f.cx - f.hipHalf - 76, f.cx + f.hipHalf + 76, floor + 4, 16, pal.trim);
            HighCollar(cr, f, Lighten(pal.main, 0.4));
            // Ends 10 below the skirt's top edge, so no gap opens at the waist.
            Bodice(cr, f, Plain(pal.main), Neckline::Boat, f.waistY + 6);
            Flower(cr, f.cx - f.waistHalf * 0.5, f.waistY, 16, 5);
            DrawShape(cr, Plain(pal.accent, 2));
            break;
        }
        case 2: {  // magical girl
            Tights(cr, f, Hex(0xFFFFFF));
            SimpleShoes(cr, f, pal.accent, true);
            FullSleeves(cr, f, Hex(0xFFFFFF), 4);
            Gloves(cr, f, Hex(0xFFFFFF));
            // The white underskirt goes first. Its hem is 10 lower and its spread value 12 larger,
            // so it shows as a rim below the coloured layer.
            for (int layer = 1; layer >= 0; --layer) {
                SkirtShape(cr, f, f.waistY - 4, KneeY(f) - 20 + layer * 10, 40 + layer * 12, 7);
                DrawShape(cr, Plain(layer ? Hex(0xFFFFFF) : pal.main));
            }
            HighCollar(cr, f, Hex(0xFFFFFF));
            Bodice(cr, f, cloth, Neckline::Square, f.waistY + 6);
            NeckBow(cr, f, f.shoulderY + 16, 52, pal.accent);
            // Drawn after the bow and almost at its centre, so the heart takes the place of the
            // knot.
            Heart(cr, f.cx, f.shoulderY + 20, 18);
            DrawShape(cr, Plain(Hex(0xFFE070), 2));
            break;
        }
        case 3: {  // space suit
            const Rgb suit = Hex(0xF4F6FB);
            Trousers(cr, f, f.waistY - 20, 1.0, 9, 2);
            DrawShape(cr, Plain(suit));
            SimpleShoes(cr, f, pal.accent, true);
            FullSleeves(cr, f, suit, 9);
            Gloves(cr, f, pal.accent);
            SuitTop(cr, f, Plain(suit), f.hipY, 9);
            RoundedRect(cr, f.cx - 22, f.shoulderY + 24, 44, 36, 8);
            DrawShape(cr, Plain(pal.main, 2));
            for (int i = 0; i < 3; ++i) {
                // The lights are centred on the chest panel, which runs from 24 to 60 below the
                // shoulder line, making 42 its middle.
                Circle(cr, f.cx - 12 + i * 12, f.shoulderY + 42, 4);
                SetColour(cr, i == 1 ? pal.accent : Hex(0xFFFFFF));
                cairo_fill(cr);
            }
            HighCollar(cr, f, pal.main);
            break;
        }
        case 4: {  // little prince with a cape
            // The cape is painted before anything else so that it hangs behind the body. It starts
            // at shoulder width and is 40 wider on each side at the knee.
            SmoothClosed(cr,
                         {{f.cx - f.shoulderHalf, f.shoulderY},
                          {f.cx - f.shoulderHalf - 40, KneeY(f)},
                          {f.cx + f.shoulderHalf + 40, KneeY(f)},
                          {f.cx + f.shoulderHalf, f.shoulderY}},
                         0.5);
            DrawShape(cr, Plain(pal.accent));
            Tights(cr, f, Hex(0xFFFFFF));
            SimpleShoes(cr, f, Hex(0x7A5A4A), true);
            FullSleeves(cr, f, pal.main);
            Gloves(cr, f, Hex(0xFFFFFF));
            // The tunic ends 20 below the crotch, at 594 on the doll, so it covers the top of the
            // legs.
            TopCut tunic{f.crotchY + 20};
            tunic.flare = 14;
            tunic.neck = Neckline::High;
            tunic.margin = 7;
            TorsoPiece(cr, f, tunic);
            DrawShape(cr, cloth);
            Buttons(cr, f.cx, f.shoulderY + 20, f.waistY - 10, 4, Hex(0xFFD56B));
            WaistSash(cr, f, Hex(0xFFD56B), false);
            HighCollar(cr, f, Hex(0xFFFFFF));
            break;
        }
        case 5: {  // furisode kimono
            SimpleShoes(cr, f, Hex(0xFFFFFF), false);
            for (const Limb* arm : {&f.armLeft, &f.armRight}) {
                // Sleeves, skirt and bodice share the same cloth paint, so colour and pattern
                // match across the separate shapes.
                WideSleeve(cr, f, *arm, 0.9, 60);
                DrawShape(cr, cloth);
            }
            Gloves(cr, f, Hex(0xFFF3EA));
            SkirtShape(cr, f, f.waistY - 4, floor - 6, 12, 0);
            DrawShape(cr, cloth);
            HighCollar(cr, f, Hex(0xFFFFFF));
            Bodice(cr, f, cloth, Neckline::Vee, f.waistY + 8);
            // The sash goes over both bodice and skirt and hides where they overlap at the waist.
            WaistSash(cr, f, pal.accent, false);
            Flower(cr, f.cx + f.waistHalf * 0.5, f.waistY, 12, 5);
            DrawShape(cr, Plain(pal.trim, 2));
            break;
        }
        case 6: {  // puffy snow suit
            Trousers(cr, f, f.waistY - 20, 0.9, 11, 6);
            DrawShape(cr, Plain(pal.main));
            SimpleShoes(cr, f, Hex(0xFFFFFF), true);
            FullSleeves(cr, f, pal.main, 11);
            Gloves(cr, f, pal.accent);
            SuitTop(cr, f, cloth, f.hipY + 4, 11);
            // The seams must follow the suit top, or it would cover them. They are 34 apart, and
            // each middle point is 6 lower than the ends, which makes the quilting sag. On the
            // doll the ends are at 444, 478 and 512.
            for (int i = 0; i < 3; ++i)
                Seam(cr, {f.cx - f.waistHalf - 6, f.shoulderY + 34 + i * 34.0}, {f.cx, f.shoulderY + 40 + i * 34.0},
                     {f.cx + f.waistHalf + 6, f.shoulderY + 34 + i * 34.0}, pal.main);
            HighCollar(cr, f, Hex(0xFFF6EA));
            break;
        }
        case 7: {  // idol stage jacket, shorts and boots
            Tights(cr, f, Hex(0x5A4A6E));
            SimpleShoes(cr, f, pal.main, true);
            // The length value is 0.3 here against 1.0 for the full-length suits, so the tights
            // stay visible below the shorts.
            Trousers(cr, f, f.waistY, 0.3, 6, 4);
            DrawShape(cr, Plain(pal.accent));
            FullSleeves(cr, f, pal.main, 7);
            Gloves(cr, f, Hex(0xFFFFFF));
            SuitTop(cr, f, cloth, f.hipY, 7);
            for (int side : {-1, 1}) {
                // Each epaulette is 32 wide and centred on the shoulder's edge, half on the torso
                // and half beyond it.
                FrillHem(cr, f.cx + side * f.shoulderHalf - 16, f.cx + side * f.shoulderHalf + 16, f.shoulderY + 2, 8,
                         Hex(0xFFD56B));
                // Running once per side gives two button columns, 24 apart.
                Buttons(cr, f.cx + side * 12, f.shoulderY + 24, f.waistY, 3, Hex(0xFFD56B), 4);
            }
            HighCollar(cr, f, Hex(0xFFFFFF));
            break;
        }
        case 8: {  // mermaid gown
            FullSleeves(cr, f, Lighten(pal.main, 0.35), 3);
            Gloves(cr, f, Lighten(pal.main, 0.35));
            Paint scales = Plain(pal.main);
            scales.pattern = Pattern::Dots;
            scales.patternInk = pal.trim;
            scales.patternSize = 16;
            // The points run down the left side, across the hem and up the right, and must stay in
            // that order or the outline would cross itself. Half widths on the doll go 48, 62, 50,
            // then 104 at the hem, which gives the fishtail. The middle hem point is 18 higher
            // than its neighbours. Keep both sides mirrored when changing a value.
            SmoothClosed(cr,
                         {{f.cx - f.waistHalf - 4, f.waistY - 4},
                          {f.cx - f.hipHalf - 8, f.hipY},
                          {f.cx - f.hipHalf + 4, KneeY(f) + 20},
                          {f.cx - f.hipHalf - 50, floor + 8},
                          {f.cx, floor - 10},
                          {f.cx + f.hipHalf + 50, floor + 8},
                          {f.cx + f.hipHalf - 4, KneeY(f) + 20},
                          {f.cx + f.hipHalf + 8, f.hipY},
                          {f.cx + f.waistHalf + 4, f.waistY - 4}},
                         0.6);
            DrawShape(cr, scales);
            HighCollar(cr, f, Lighten(pal.main, 0.35));
            Bodice(cr, f, Plain(pal.accent), Neckline::Boat, f.waistY + 6);
            for (int side : {-1, 1}) {
                // With centres 28 apart and a radius of 12, a gap of 4 stays between the two
                // circles.
                Circle(cr, f.cx + side * 14, f.shoulderY + 28, 12);
                DrawShape(cr, Plain(pal.trim, 2));
            }
            break;
        }
        default: {  // flower fairy
            Tights(cr, f, Hex(0xE9F7E4));
            SimpleShoes(cr, f, Hex(0x8CC466), false);
            FullSleeves(cr, f, Hex(0xE9F7E4), 3);
            Gloves(cr, f, Hex(0xE9F7E4));
            for (int i = 0; i < 7; ++i) {
                // Seven petals fan out from the waist, from -0.96 to 0.96 radians, with the fourth
                // hanging straight down.
                const double a = (i - 3) * 0.32;
                cairo_save(cr);
                cairo_translate(cr, f.cx, f.waistY);
                cairo_rotate(cr, a);
                // The petal is centred at 0.6 of the distance from waist to knee with a half
                // height of 0.55, so it runs from just under the waist to 15% past the knee.
                Ellipse(cr, 0, (KneeY(f) - f.waistY) * 0.6, 26, (KneeY(f) - f.waistY) * 0.55);
                // The path keeps its rotated place after the restore, while DrawShape then works
                // in the normal, unrotated coordinates.
                cairo_restore(cr);
                DrawShape(cr, Plain(i % 2 ? pal.main : pal.trim));
            }
            HighCollar(cr, f, Hex(0xE9F7E4));
            // Drawn after the petals, so it covers their upper ends at the waist.
            Bodice(cr, f, cloth, Neckline::Round, f.waistY + 8);
            Flower(cr, f.cx, f.shoulderY + 24, 16, 5);
            DrawShape(cr, Plain(pal.accent, 2));
            break;
        }
    }
}

}  // namespace artgen
