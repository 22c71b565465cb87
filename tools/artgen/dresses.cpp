// One-piece garments: Outfit (dresses that replace top, bottom and shoes),
// FullOutfit (costumes that replace the bare body too), and the care baby's
// Jumpsuit and Pajamas.
#include <string_view>

#include "garment.h"
#include "look.h"
#include "outfit_parts.h"
#include "paint.h"
#include "pieces.h"
#include "shapes.h"
#include "trims.h"

namespace artgen {
namespace {

// Draws one-piece garments onto a Figure, whose joints and half widths supply nearly all
// positions, so the same code can fit figures of different proportions. Each public function asks
// LookFor for a palette and a family, then paints that family's garment from back to front. Shapes
// that meet overlap by a few units so that no gap opens at a seam, which makes both the order of
// the calls and the small offsets matter. Most steps first lay a path with a helper and then paint
// it with DrawShape.
double KneeY(const Figure& f) { return Along(f.legLeft, 0.45).y; }

// Each arm is painted before the next path is laid, so the two sleeves keep separate outlines.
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

// Only the lower edge and the neckline are set here; every other field of TopCut keeps its
// default. Callers pass a bottom slightly below the waist so that the bodice covers the skirt's
// upper edge.
void Bodice(cairo_t* cr, const Figure& f, const Paint& paint, Neckline neck, double bottom) {
  TopCut cut{bottom};
  cut.neck = neck;
  TorsoPiece(cr, f, cut);
  DrawShape(cr, paint);
}

// The rate-us rewards: a golden star stage dress and a rainbow heart gown.
void RateUsOutfit(cairo_t* cr, const Figure& f, bool rainbow) {
  const Rgb gold = Hex(0xFFD56B), cream = Hex(0xFFF6DA);
  const Rgb main = rainbow ? Hex(0xFFB8D8) : gold;
  Tights(cr, f, rainbow ? Hex(0xFFF0F7) : cream);
  SimpleShoes(cr, f, rainbow ? Hex(0xC9A6F2) : Hex(0xF4B942), true);
  FullSleeves(cr, f, rainbow ? Hex(0xFFFFFF) : cream);
  Gloves(cr, f, Hex(0xFFFFFF));
  HighCollar(cr, f, rainbow ? Hex(0xFFFFFF) : cream);
  static constexpr Rgb kRainbow[] = {Hex(0xFF9AA8), Hex(0xFFC48C), Hex(0xFFEE99), Hex(0xA9E4B8), Hex(0xA9CCF6), Hex(0xCBB3F4)};
  const double top = f.waistY - 4, bottom = f.footY - 24;
  // Runs from the longest layer to the shortest so that each one leaves a band of the layer
  // beneath in view. Layer 5 has the factor 0.35 + 0.65 = 1 and reaches the bottom with a flare of
  // 81; layer 0 stops at 35% of the way with a flare of 36. The layer number also indexes
  // kRainbow, so the layer count and the six colours have to change together.
  for (int layer = 5; layer >= 0; --layer) {
    const double y = top + (bottom - top) * (0.35 + 0.13 * layer);
    SkirtShape(cr, f, top, y, 36 + layer * 9, 8);
    // On the golden dress, odd layers move 55% towards cream and even ones stay pure gold, which
    // keeps neighbouring tiers apart.
    Paint p = Plain(rainbow ? kRainbow[layer] : Mix(gold, cream, layer % 2 ? 0.55 : 0.0));
    // Only the topmost layer keeps its gloss.
    p.gloss = layer == 0;
    DrawShape(cr, p);
  }
  Paint bodice = Plain(main);
  bodice.pattern = rainbow ? Pattern::Hearts : Pattern::Stars;
  bodice.patternInk = Hex(0xFFFFFF);
  bodice.patternSize = 20;
  // The skirt begins at waistY - 4 and the bodice ends at waistY + 10, an overlap of 14 that hides
  // the join.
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
  Rng sparkle(rainbow ? 999 : 998);
  for (int i = 0; i < 14; ++i) {
    Sparkle(cr, f.cx + sparkle.Range(-f.hipHalf - 50, f.hipHalf + 50), sparkle.Range(top + 40, bottom), sparkle.Range(5, 11));
    SetColour(cr, Hex(0xFFFFFF), 0.95);
    cairo_fill(cr);
  }
}

}  // namespace

void DrawOutfit(cairo_t* cr, const Figure& f, std::string_view key, int number) {
  // The 10 matches the ten branches below: families 0 to 8 have a case and 9 falls to the default.
  // Adding a design means changing both.
  Look look = LookFor(key, number, 10);
  const Palette& pal = look.palette;
  Paint cloth = GarmentPaint(look, pal.main, 20);
  const double knee = KneeY(f);
  switch (look.family) {
    case 0:  // A-line dress with a sash
      SimpleShoes(cr, f, pal.accent, false);
      // The skirt goes first and starts 4 above the waist; the bodice later ends 6 below it, so
      // the two overlap by 10. The sash is painted last, across that join.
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
      // The collar has to follow the bodice, and the bow follows the collar, because each lies on
      // top of the one before.
      SailorCollar(cr, f, pal.accent, Hex(0xFFFFFF));
      NeckBow(cr, f, f.shoulderY + 30, 30, Hex(0xF2657E));
      break;
    case 2: {  // pinafore over a blouse
      SimpleShoes(cr, f, Hex(0x9B6B4E), false);
      ShortSleeves(cr, f, Hex(0xFFFFFF));
      Bodice(cr, f, Plain(Hex(0xFFFFFF)), Neckline::Round, f.waistY + 6);
      RoundCollar(cr, f, Hex(0xFFFFFF));
      // Unlike the dresses above, the skirt comes after the blouse here, so it covers the blouse's
      // lower edge.
      SkirtShape(cr, f, f.waistY - 4, knee - 4, 26, 0);
      DrawShape(cr, cloth);
      // The bib starts at shoulderY + 20 and its height brings it down to waistY + 6, which is 10
      // below the skirt's top edge. The two pieces of the same cloth therefore join without a gap.
      RoundedRect(cr, f.cx - f.waistHalf * 0.6, f.shoulderY + 20, f.waistHalf * 1.2, f.waistY - f.shoulderY - 14, 8);
      DrawShape(cr, cloth);
      // Multiplying by side mirrors the strap about the figure's centre line. It starts 4 below
      // the bib's top edge, so the strap's end lies on the bib.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, f.cx + side * f.waistHalf * 0.5, f.shoulderY + 24);
        cairo_line_to(cr, f.cx + side * (f.shoulderHalf - 10), f.shoulderY - 2);
        StrokeLine(cr, pal.main, 9);
      }
      break;
    }
    case 3:  // princess dress
      SimpleShoes(cr, f, pal.accent, false);
      for (int layer = 2; layer >= 0; --layer) {
        SkirtShape(cr, f, f.waistY - 4, knee + 6 - layer * 14, 44 + layer * 8, 6);
        DrawShape(cr, Plain(layer == 1 ? pal.trim : pal.main));
      }
      PuffPair(cr, f, 15, pal.trim);
      Bodice(cr, f, cloth, Neckline::Square, f.waistY + 6);
      Heart(cr, f.cx, f.shoulderY + 30, 26);
      DrawShape(cr, Plain(pal.accent, 2));
      break;
    case 4: {  // school uniform
      SimpleShoes(cr, f, Hex(0x6B4450), false);
      SkirtShape(cr, f, f.waistY, knee - 12, 22, 0);
      Paint skirt = Plain(pal.accent);
      skirt.pattern = Pattern::Checks;
      skirt.patternInk = Darken(pal.accent, 0.3);
      DrawShape(cr, skirt);
      // The long sleeves are painted before the shirt and the jacket, whose panels then cover
      // their shoulder ends.
      for (const Limb* arm : {&f.armLeft, &f.armRight}) {
        Sleeve(cr, *arm, 0.9, 7);
        DrawShape(cr, Plain(pal.main));
      }
      Bodice(cr, f, Plain(Hex(0xFFFFFF)), Neckline::Vee, f.waistY + 4);
      TopCut jacket{f.hipY - 4};
      jacket.margin = 7;
      // Two separate panels instead of one torso shape leave the white shirt showing down the
      // middle. The wider margin makes the jacket sit outside the shirt.
      for (int side : {-1, 1}) {
        OpenFrontPanel(cr, f, jacket, side, f.neckHalf * 0.9);
        DrawShape(cr, Plain(pal.main));
      }
      NeckBow(cr, f, f.shoulderY + 4, 28, Hex(0xE8717A));
      break;
    }
    case 5:  // jumpsuit with a belt
      SimpleShoes(cr, f, pal.accent, false);
      Trousers(cr, f, f.waistY - 10, 0.96, 7, 6);
      DrawShape(cr, cloth);
      ShortSleeves(cr, f, pal.main);
      Bodice(cr, f, cloth, Neckline::Vee, f.waistY + 8);
      WaistSash(cr, f, Darken(pal.main, 0.2), false);
      break;
    case 6: {  // yukata with an obi
      SimpleShoes(cr, f, Hex(0xB5835A), false);
      for (const Limb* arm : {&f.armLeft, &f.armRight}) {
        // The sign tells on which side of the centre the arm starts, so one list of points serves
        // both sleeves: positive offsets along side point outwards, negative ones inwards.
        const double side = arm->from.x < f.cx ? -1 : 1;
        SmoothClosed(cr, {Along(*arm, -0.05), Along(*arm, 0.75) + Point{side * 20, 0}, Along(*arm, 0.8) + Point{-side * 16, 18},
                          Along(*arm, 0.25) + Point{-side * 18, 12}},
                     0.6);
        DrawShape(cr, cloth);
      }
      SkirtShape(cr, f, f.waistY - 4, f.legLeft.to.y - 12, 10, 0);
      DrawShape(cr, cloth);
      Bodice(cr, f, cloth, Neckline::Vee, f.waistY + 8);
      // The crossed collar is a single line from the left of the neck to just right of the centre
      // at the waist. The obi comes last and covers its lower end.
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
      // The frill is laid before the bodice, so the bodice covers whatever part of it runs across
      // the chest.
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
      SkirtShape(cr, f, f.waistY - 4, knee - 8, 20, 0);
      DrawShape(cr, cloth);
      // The same construction as the pinafore's bib: from shoulderY + 26 the height reaches waistY
      // + 8, 12 below the top of the skirt.
      RoundedRect(cr, f.cx - f.waistHalf * 0.55, f.shoulderY + 26, f.waistHalf * 1.1, f.waistY - f.shoulderY - 18, 6);
      DrawShape(cr, cloth);
      Pocket(cr, f.cx, f.shoulderY + 50, 22, 18, Darken(pal.main, 0.06));
      for (int side : {-1, 1}) {
        cairo_move_to(cr, f.cx + side * f.waistHalf * 0.45, f.shoulderY + 30);
        cairo_line_to(cr, f.cx + side * (f.shoulderHalf - 8), f.shoulderY);
        StrokeLine(cr, pal.main, 8);
        // The button sits 2 below the strap's lower end and is painted after it, so it hides the
        // blunt end of the line.
        Circle(cr, f.cx + side * f.waistHalf * 0.45, f.shoulderY + 32, 4.5);
        DrawShape(cr, Plain(Hex(0xFFE08A), 1.5));
      }
      break;
    }
    default:  // sporty tennis dress
      SimpleShoes(cr, f, Hex(0xFFFFFF), false);
      SkirtShape(cr, f, f.waistY - 4, knee - 18, 22, 0);
      DrawShape(cr, Plain(pal.main));
      Bodice(cr, f, Plain(pal.main), Neckline::Vee, f.waistY + 6);
      for (int side : {-1, 1}) {
        // The stripe runs from just inside the shoulder to just outside the waist, following the
        // side of the bodice.
        cairo_move_to(cr, f.cx + side * (f.shoulderHalf - 2), f.shoulderY + 4);
        cairo_line_to(cr, f.cx + side * (f.waistHalf + 4), f.waistY);
        StrokeLine(cr, pal.trim, 5);
      }
      break;
  }
}

// These costumes are worn without the bare body, so a branch has to supply cover for the limbs and
// neck itself. Each one draws Gloves and HighCollar; the legs get tights, trousers or a skirt that
// reaches nearly to the feet. A new design that leaves one of these out would show a hole in the
// figure.
void DrawFullOutfit(cairo_t* cr, const Figure& f, std::string_view key, int number) {
  // The two reward numbers are handled before LookFor, so they never take a family or palette: 998
  // is the golden dress and 999 the rainbow one.
  if (number == 998 || number == 999) {
    RateUsOutfit(cr, f, number == 999);
    return;
  }
  Look look = LookFor(key, number, 10);
  const Palette& pal = look.palette;
  Paint cloth = GarmentPaint(look, pal.main, 22);
  const double floor = f.footY - 14;
  switch (look.family) {
    case 0: {  // animal onesie with paws and a round tummy patch
      Trousers(cr, f, f.waistY - 20, 1.0, 9, 4);
      DrawShape(cr, Plain(pal.main));
      for (const Limb* leg : {&f.legLeft, &f.legRight}) {
        // Moves each paw 3 units away from the centre line. The ellipse is also 4 larger than
        // footW and footH, so it reaches past the foot.
        const double out = leg->to.x < f.cx ? -3 : 3;
        Ellipse(cr, leg->to.x + out, f.footY, f.footW + 4, f.footH + 4);
        DrawShape(cr, Plain(pal.main));
      }
      FullSleeves(cr, f, pal.main, 8);
      Gloves(cr, f, pal.main);
      // The torso uses the same margin of 8 as the sleeves and the same colour as the legs, so the
      // parts read as one suit.
      TopCut cut{f.hipY + 4};
      cut.neck = Neckline::High;
      cut.margin = 8;
      TorsoPiece(cr, f, cut);
      DrawShape(cr, Plain(pal.main));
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
      // The frill reaches 76 beyond the hips where the skirt's flare is 70, and sits 4 below its
      // hem, so it covers the hem's full width.
      FrillHem(cr, f.cx - f.hipHalf - 76, f.cx + f.hipHalf + 76, floor + 4, 16, pal.trim);
      HighCollar(cr, f, Lighten(pal.main, 0.4));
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
      // The white layer 1 goes first with its hem at the knee - 10; the coloured layer 0 ends at
      // the knee - 20. Ten units of white remain visible as a border.
      for (int layer = 1; layer >= 0; --layer) {
        SkirtShape(cr, f, f.waistY - 4, KneeY(f) - 20 + layer * 10, 40 + layer * 12, 7);
        DrawShape(cr, Plain(layer ? Hex(0xFFFFFF) : pal.main));
      }
      HighCollar(cr, f, Hex(0xFFFFFF));
      Bodice(cr, f, cloth, Neckline::Square, f.waistY + 6);
      // The heart is centred 4 below the bow and painted after it, so it serves as the bow's knot.
      NeckBow(cr, f, f.shoulderY + 16, 52, pal.accent);
      Heart(cr, f.cx, f.shoulderY + 20, 18);
      DrawShape(cr, Plain(Hex(0xFFE070), 2));
      break;
    }
    case 3: {  // space suit
      const Rgb suit = Hex(0xF4F6FB);
      Trousers(cr, f, f.waistY - 20, 1.0, 9, 2);
      DrawShape(cr, Plain(suit));
      // Boots follow the trousers so that they cover the ends of the legs.
      SimpleShoes(cr, f, pal.accent, true);
      FullSleeves(cr, f, suit, 9);
      Gloves(cr, f, pal.accent);
      TopCut cut{f.hipY};
      cut.neck = Neckline::High;
      cut.margin = 9;
      TorsoPiece(cr, f, cut);
      DrawShape(cr, Plain(suit));
      RoundedRect(cr, f.cx - 22, f.shoulderY + 24, 44, 36, 8);
      DrawShape(cr, Plain(pal.main, 2));
      for (int i = 0; i < 3; ++i) {
        // The dots lie at -12, 0 and +12 from the centre, within the panel's half width of 22, and
        // the middle one takes the accent colour.
        Circle(cr, f.cx - 12 + i * 12, f.shoulderY + 42, 4);
        SetColour(cr, i == 1 ? pal.accent : Hex(0xFFFFFF));
        cairo_fill(cr);
      }
      HighCollar(cr, f, pal.main);
      break;
    }
    case 4: {  // little prince with a cape
      // The cape has to be the first shape of this branch, since everything painted later lies in
      // front of it.
      SmoothClosed(cr, {{f.cx - f.shoulderHalf, f.shoulderY}, {f.cx - f.shoulderHalf - 40, KneeY(f)},
                        {f.cx + f.shoulderHalf + 40, KneeY(f)}, {f.cx + f.shoulderHalf, f.shoulderY}},
                   0.5);
      DrawShape(cr, Plain(pal.accent));
      Tights(cr, f, Hex(0xFFFFFF));
      SimpleShoes(cr, f, Hex(0x7A5A4A), true);
      FullSleeves(cr, f, pal.main);
      Gloves(cr, f, Hex(0xFFFFFF));
      // The tunic runs 20 past the crotch and flares by 14, so it hides the top of the tights and
      // no trousers are needed.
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
        const double side = arm->from.x < f.cx ? -1 : 1;
        // The mirrored points work as in the yukata, but the lower corner hangs 60 below the arm's
        // end, where the yukata's drops 18, which gives the long trailing sleeve.
        SmoothClosed(cr, {Along(*arm, -0.05), Along(*arm, 0.85) + Point{side * 16, 0}, Along(*arm, 1.0) + Point{-side * 10, 60},
                          Along(*arm, 0.3) + Point{-side * 22, 40}},
                     0.6);
        DrawShape(cr, cloth);
      }
      // The hands come after the sleeves, otherwise the wide cloth would cover them.
      Gloves(cr, f, Hex(0xFFF3EA));
      SkirtShape(cr, f, f.waistY - 4, floor - 6, 12, 0);
      DrawShape(cr, cloth);
      HighCollar(cr, f, Hex(0xFFFFFF));
      Bodice(cr, f, cloth, Neckline::Vee, f.waistY + 8);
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
      TopCut cut{f.hipY + 4};
      cut.neck = Neckline::High;
      cut.margin = 11;
      TorsoPiece(cr, f, cut);
      DrawShape(cr, cloth);
      // Three quilting seams, 34 apart, at 34, 68 and 102 below the shoulder. The middle point is
      // 6 lower than the ends, so each seam sags, and the ends go 6 past the waist to reach
      // towards the padded sides.
      for (int i = 0; i < 3; ++i)
        Seam(cr, {f.cx - f.waistHalf - 6, f.shoulderY + 34 + i * 34.0}, {f.cx, f.shoulderY + 40 + i * 34.0},
             {f.cx + f.waistHalf + 6, f.shoulderY + 34 + i * 34.0}, pal.main);
      HighCollar(cr, f, Hex(0xFFF6EA));
      break;
    }
    case 7: {  // idol stage jacket, shorts and boots
      Tights(cr, f, Hex(0x5A4A6E));
      SimpleShoes(cr, f, pal.main, true);
      // The shorts are short trousers painted over the tights, so the tights stay visible below
      // them.
      Trousers(cr, f, f.waistY, 0.3, 6, 4);
      DrawShape(cr, Plain(pal.accent));
      FullSleeves(cr, f, pal.main, 7);
      Gloves(cr, f, Hex(0xFFFFFF));
      TopCut cut{f.hipY};
      cut.neck = Neckline::High;
      cut.margin = 7;
      TorsoPiece(cr, f, cut);
      DrawShape(cr, cloth);
      for (int side : {-1, 1}) {
        // Each frill spans 16 either side of a shoulder point, and the buttons form two columns 12
        // from the centre.
        FrillHem(cr, f.cx + side * f.shoulderHalf - 16, f.cx + side * f.shoulderHalf + 16, f.shoulderY + 2, 8, Hex(0xFFD56B));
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
      // Nine points go down the left side and up the right as mirror images. The outline is widest
      // at the hips, draws in 4 inside hipHalf below the knee, then spreads 50 beyond it near the
      // floor. The middle point at floor - 10 is 18 higher than the two tips, which forms the
      // notch of the tail fin.
      SmoothClosed(cr, {{f.cx - f.waistHalf - 4, f.waistY - 4}, {f.cx - f.hipHalf - 8, f.hipY}, {f.cx - f.hipHalf + 4, KneeY(f) + 20},
                        {f.cx - f.hipHalf - 50, floor + 8}, {f.cx, floor - 10}, {f.cx + f.hipHalf + 50, floor + 8},
                        {f.cx + f.hipHalf - 4, KneeY(f) + 20}, {f.cx + f.hipHalf + 8, f.hipY}, {f.cx + f.waistHalf + 4, f.waistY - 4}},
                   0.6);
      DrawShape(cr, scales);
      HighCollar(cr, f, Lighten(pal.main, 0.35));
      // The bodice ends 10 below the top of the tail and is painted later, so it hides the edge
      // where the scales begin.
      Bodice(cr, f, Plain(pal.accent), Neckline::Boat, f.waistY + 6);
      for (int side : {-1, 1}) {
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
        // Spreads seven petals from -0.96 to 0.96 radians, with i = 3 hanging straight down. The
        // first lies on the right, and each later petal overlaps the one before it.
        const double a = (i - 3) * 0.32;
        cairo_save(cr);
        cairo_translate(cr, f.cx, f.waistY);
        cairo_rotate(cr, a);
        // With L as the distance from waist to knee, the petal runs from 0.05 L to 1.15 L below
        // the waist, so its tip ends a little past the knee.
        Ellipse(cr, 0, (KneeY(f) - f.waistY) * 0.6, 26, (KneeY(f) - f.waistY) * 0.55);
        // Cairo keeps the path when the state is restored, so the petal stays rotated while
        // DrawShape paints it in the normal coordinates. Without the restore, the next petal's
        // shift and turn would add to this one.
        cairo_restore(cr);
        DrawShape(cr, Plain(i % 2 ? pal.main : pal.trim));
      }
      HighCollar(cr, f, Hex(0xE9F7E4));
      Bodice(cr, f, cloth, Neckline::Round, f.waistY + 8);
      Flower(cr, f.cx, f.shoulderY + 24, 16, 5);
      DrawShape(cr, Plain(pal.accent, 2));
      break;
    }
  }
}

// Draws only trousers, bib, pocket and straps, with no sleeves or bodice, so whatever lies
// underneath stays visible at the arms and sides.
void DrawJumpsuit(cairo_t* cr, const Figure& f, std::string_view key, int number) {
  Look look = LookFor(key, number, 3);
  const Palette& pal = look.palette;
  Paint cloth = GarmentPaint(look, pal.main, 18);
  // The three families differ in leg length: 0 is nearly full, 1 is short and 2 lies between.
  const double length = look.family == 0 ? 0.95 : look.family == 1 ? 0.35 : 0.6;
  Trousers(cr, f, f.waistY - 6, length, 7, 4);
  DrawShape(cr, cloth);
  // The bib ends at waistY + 12 while the trousers begin at waistY - 6, so the same cloth overlaps
  // by 18 and shows no gap at the waist.
  RoundedRect(cr, f.cx - f.waistHalf * 0.55, f.shoulderY + 22, f.waistHalf * 1.1, f.waistY - f.shoulderY - 10, 8);
  DrawShape(cr, cloth);
  Pocket(cr, f.cx, f.shoulderY + 46, 24, 18, Darken(pal.main, 0.06));
  for (int side : {-1, 1}) {
    cairo_move_to(cr, f.cx + side * f.waistHalf * 0.45, f.shoulderY + 26);
    cairo_line_to(cr, f.cx + side * (f.shoulderHalf - 8), f.shoulderY - 2);
    StrokeLine(cr, pal.main, 9);
    Circle(cr, f.cx + side * f.waistHalf * 0.45, f.shoulderY + 28, 5);
    DrawShape(cr, Plain(Hex(0xFFE08A), 1.5));
  }
}

void DrawPajamas(cairo_t* cr, const Figure& f, std::string_view key, int number) {
  Look look = LookFor(key, number, 4);
  const Palette& pal = look.palette;
  Paint cloth = Plain(pal.main);
  static constexpr Pattern kSleepy[] = {Pattern::Stars, Pattern::Dots, Pattern::Stripes, Pattern::Hearts};
  // The family is used directly as an array index, so it must stay between 0 and 3. The 4 passed
  // to LookFor has to match the number of patterns.
  cloth.pattern = kSleepy[look.family];
  cloth.patternInk = pal.trim;
  cloth.patternSize = 20;
  Trousers(cr, f, f.waistY - 4, 0.95, 7, 4);
  DrawShape(cr, cloth);
  for (const Limb* arm : {&f.armLeft, &f.armRight}) {
    Sleeve(cr, *arm, 0.9, 6);
    DrawShape(cr, cloth);
  }
  // The shirt follows the trousers and sleeves and ends 6 below the hips, covering both the
  // waistband and the shoulder ends of the sleeves. The collar, buttons and moon then go on top of
  // it.
  TopCut cut{f.hipY + 6};
  cut.margin = 7;
  TorsoPiece(cr, f, cut);
  DrawShape(cr, cloth);
  RoundCollar(cr, f, pal.trim);
  // The last button is kept 10 above the hip line, which is 16 above the shirt's hem.
  Buttons(cr, f.cx, f.shoulderY + 22, f.hipY - 10, 4, pal.accent, 4);
  Moon(cr, f.cx - f.shoulderHalf * 0.55, f.shoulderY + 36, 10);
  DrawShape(cr, Plain(Hex(0xFFE899), 1.8));
}

}  // namespace artgen
