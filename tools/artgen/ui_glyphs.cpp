/*
 * Draws the interface glyphs and the coin as vector shapes. A static table pairs each glyph with
 * an icon name, and callers walk it to produce icons. DrawGlyph maps a 100-unit square centred on
 * the origin to the requested place and size, sets one shared colour and pen, then runs the case
 * for the glyph. Cases may change the pen, colour or operator freely, because the saved cairo
 * state is restored at the end. DrawCoin stands apart: it works in the caller's units, with fixed
 * colours and sizes derived from the radius.
 */
#include "ui_glyphs.h"

#include <cmath>

#include "paint.h"
#include "shapes.h"

namespace artgen {

const GlyphName* AllGlyphs(int& count) {
  // The names go into icon file names and need not match the enumerator: Fork is "Food", Bolt is
  // "Energy", Drop is "Hygiene". Order matters too, since AddInterfaceIcons picks the button
  // colour from the row index, so inserting a row in the middle recolours the icons after it.
  static constexpr GlyphName kGlyphs[] = {
      {Glyph::SoundOn, "SoundOn"},   {Glyph::SoundOff, "SoundOff"}, {Glyph::Close, "Close"},       {Glyph::Back, "Back"},
      {Glyph::Next, "Next"},         {Glyph::Home, "Home"},         {Glyph::Settings, "Settings"}, {Glyph::Camera, "Camera"},
      {Glyph::Gallery, "Gallery"},   {Glyph::Share, "Share"},       {Glyph::Delete, "Delete"},     {Glyph::Save, "Save"},
      {Glyph::Zoom, "Zoom"},         {Glyph::Reset, "Reset"},       {Glyph::Palette, "Palette"},   {Glyph::Check, "Check"},
      {Glyph::Star, "Star"},         {Glyph::Heart, "Heart"},       {Glyph::Wheel, "Wheel"},       {Glyph::Gift, "Gift"},
      {Glyph::Map, "Map"},           {Glyph::Play, "Play"},         {Glyph::Plus, "Plus"},         {Glyph::Minus, "Minus"},
      {Glyph::Flip, "Flip"},         {Glyph::LayerUp, "LayerUp"},   {Glyph::LayerDown, "LayerDown"}, {Glyph::Text, "Text"},
      {Glyph::Info, "Info"},         {Glyph::Bed, "Bed"},           {Glyph::Fork, "Food"},         {Glyph::Bolt, "Energy"},
      {Glyph::Drop, "Hygiene"},      {Glyph::Moon, "Sleep"},        {Glyph::Briefcase, "Job"},     {Glyph::Shop, "Shop"},
      {Glyph::Fridge, "Fridge"},     {Glyph::Doll, "Doll"},         {Glyph::Pet, "Pet"},           {Glyph::Bird, "Birdlet"},
      {Glyph::Download, "Download"}, {Glyph::Eye, "Eye"},           {Glyph::EyeOff, "EyeOff"},
  };
  // Derived from the array, so a new row is counted without further edits. The table is static, so
  // the returned pointer stays valid.
  count = static_cast<int>(sizeof(kGlyphs) / sizeof(kGlyphs[0]));
  return kGlyphs;
}

void DrawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size, Rgb colour) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Scaling comes after the translation, so cx and cy stay in the caller's units. With size 64 the
  // factor is 0.64: an offset of 50 becomes 32, and the pen width of 11 becomes about 7.
  cairo_scale(cr, size / 100.0, size / 100.0);
  SetColour(cr, colour);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 11);
  // Both helpers use up the current path, so the next shape in a case starts from an empty one.
  auto stroke = [&] { cairo_stroke(cr); };
  auto fill = [&] { cairo_fill(cr); };
  // There is no default case, so an enumerator added without its own case would draw nothing.
  switch (glyph) {
    case Glyph::SoundOn:
    case Glyph::SoundOff:
      SmoothClosed(cr, {{-36, -12}, {-18, -12}, {4, -34}, {4, 34}, {-18, 12}, {-36, 12}}, 0.2);
      fill();
      if (glyph == Glyph::SoundOn) {
        cairo_arc(cr, 4, 0, 22, -0.8, 0.8);
        // Each sound wave is stroked on its own, because cairo_arc would otherwise draw a line
        // joining the first arc's end to the second arc's start.
        stroke();
        cairo_arc(cr, 4, 0, 40, -0.75, 0.75);
        stroke();
      } else {
        cairo_move_to(cr, 18, -16);
        cairo_line_to(cr, 42, 16);
        cairo_move_to(cr, 42, -16);
        cairo_line_to(cr, 18, 16);
        stroke();
      }
      break;
    case Glyph::Close:
      cairo_move_to(cr, -26, -26);
      cairo_line_to(cr, 26, 26);
      cairo_move_to(cr, 26, -26);
      cairo_line_to(cr, -26, 26);
      stroke();
      break;
    case Glyph::Back:
    case Glyph::Next: {
      // The sign mirrors the chevron: the tip is at x = -16 for Back and x = 16 for Next.
      const double s = glyph == Glyph::Back ? 1 : -1;
      cairo_move_to(cr, s * 14, -30);
      cairo_line_to(cr, -s * 16, 0);
      cairo_line_to(cr, s * 14, 30);
      stroke();
      break;
    }
    case Glyph::Home:
      SmoothClosed(cr, {{-38, 2}, {0, -36}, {38, 2}, {26, 2}, {26, 34}, {-26, 34}, {-26, 2}}, 0.15);
      fill();
      break;
    case Glyph::Settings:
      Flower(cr, 0, 0, 40, 8);
      fill();
      // CLEAR makes the pixels under the circle transparent, including anything drawn there
      // earlier, and ignores the current colour. The operator must go back to OVER before normal
      // drawing continues.
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      Circle(cr, 0, 0, 13);
      fill();
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      break;
    case Glyph::Camera:
      RoundedRect(cr, -40, -22, 80, 54, 12);
      // The bump ends at y = -18, below the body's top at -22, so the two merge into one
      // silhouette.
      RoundedRect(cr, -16, -34, 32, 16, 5);
      fill();
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      Circle(cr, 0, 5, 16);
      fill();
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      // A disc of radius 9 inside the cleared radius of 16 leaves a clear ring 7 units wide.
      Circle(cr, 0, 5, 9);
      fill();
      break;
    case Glyph::Gallery:
      RoundedRect(cr, -38, -30, 76, 60, 10);
      cairo_set_line_width(cr, 9);
      stroke();
      cairo_move_to(cr, -30, 22);
      cairo_line_to(cr, -10, -2);
      cairo_line_to(cr, 6, 14);
      cairo_line_to(cr, 16, 4);
      cairo_line_to(cr, 30, 22);
      cairo_close_path(cr);
      fill();
      Circle(cr, 16, -14, 7);
      fill();
      break;
    case Glyph::Share:
      Circle(cr, 24, -24, 12);
      Circle(cr, -24, 0, 12);
      Circle(cr, 24, 24, 12);
      fill();
      cairo_set_line_width(cr, 8);
      // The lines run between the disc centres, so their ends vanish inside discs of the same
      // colour.
      cairo_move_to(cr, 24, -24);
      cairo_line_to(cr, -24, 0);
      cairo_line_to(cr, 24, 24);
      stroke();
      break;
    case Glyph::Delete:
      RoundedRect(cr, -26, -18, 52, 54, 8);
      // The lid ends at y = -22 and the bin starts at -18, which leaves a 4-unit gap between them.
      // The handle overlaps the lid by 2 units so that they join.
      RoundedRect(cr, -34, -32, 68, 10, 5);
      RoundedRect(cr, -10, -40, 20, 10, 4);
      fill();
      break;
    case Glyph::Download:
      // An arrow down into a tray: "keep this picture".
      cairo_move_to(cr, 0, -38);
      cairo_line_to(cr, 0, 12);
      cairo_move_to(cr, -20, -8);
      cairo_line_to(cr, 0, 12);
      cairo_line_to(cr, 20, -8);
      stroke();
      cairo_move_to(cr, -36, 14);
      cairo_line_to(cr, -36, 34);
      cairo_line_to(cr, 36, 34);
      cairo_line_to(cr, 36, 14);
      stroke();
      break;
    case Glyph::Save:
      // Uses the same call as Glyph::Heart, so the two glyphs look identical.
      Heart(cr, 0, 4, 84);
      fill();
      break;
    case Glyph::Zoom:
      Circle(cr, -8, -8, 24);
      stroke();
      // The handle starts on the rim: 24 units along the diagonal from (-8, -8) is about (9, 9).
      cairo_move_to(cr, 10, 10);
      cairo_line_to(cr, 32, 32);
      cairo_set_line_width(cr, 14);
      stroke();
      break;
    case Glyph::Reset:
      // With y pointing down, the arc runs clockwise from -63 to 270 degrees, which is the top.
      // That leaves a gap of 27 degrees at the upper right, where the arrowhead sits.
      cairo_arc(cr, 0, 0, 28, -kPi * 0.35, kPi * 1.5);
      stroke();
      SmoothClosed(cr, {{8, -44}, {30, -28}, {6, -14}}, 0.1);
      fill();
      break;
    case Glyph::Palette:
      Ellipse(cr, 0, 0, 40, 34);
      fill();
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      Circle(cr, 16, 14, 8);
      fill();
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      for (int i = 0; i < 4; ++i) {
        // The blobs lie at x = -20, -8, 4 and 16, with y alternating between -12 and -6. The loop
        // bound must match the number of entries in kPaints.
        Circle(cr, -20 + i * 12, -12 + (i % 2) * 6, 6);
        static constexpr Rgb kPaints[] = {Hex(0xFF8FAB), Hex(0xFFE070), Hex(0x8FD3F4), Hex(0xA9E4B8)};
        SetColour(cr, kPaints[i]);
        fill();
      }
      break;
    case Glyph::Check:
      cairo_move_to(cr, -30, 0);
      cairo_line_to(cr, -8, 22);
      cairo_line_to(cr, 32, -22);
      cairo_set_line_width(cr, 14);
      stroke();
      break;
    case Glyph::Star: SoftStar(cr, 0, 2, 42, 20, 5); fill(); break;
    case Glyph::Heart: Heart(cr, 0, 4, 84); fill(); break;
    case Glyph::Wheel:
      Circle(cr, 0, 0, 38);
      cairo_set_line_width(cr, 9);
      stroke();
      for (int i = 0; i < 4; ++i) {
        // Each pass adds two opposite spokes, so four passes give eight, 45 degrees apart. For i =
        // 1 they end near (26.9, 26.9) and (-26.9, -26.9).
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 38 * std::cos(i * kPi / 4), 38 * std::sin(i * kPi / 4));
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, -38 * std::cos(i * kPi / 4), -38 * std::sin(i * kPi / 4));
      }
      cairo_set_line_width(cr, 6);
      stroke();
      // The hub is filled last to cover the spot where the spokes cross.
      Circle(cr, 0, 0, 9);
      fill();
      break;
    case Glyph::Gift:
      RoundedRect(cr, -34, -12, 68, 46, 6);
      RoundedRect(cr, -40, -26, 80, 16, 5);
      fill();
      Bow(cr, 0, -30, 56, 30);
      fill();
      break;
    case Glyph::Map:
      SmoothClosed(cr, {{-40, -26}, {-14, -34}, {14, -26}, {40, -34}, {40, 26}, {14, 34}, {-14, 26}, {-40, 34}}, 0.1);
      fill();
      break;
    case Glyph::Play: SmoothClosed(cr, {{-22, -32}, {34, 0}, {-22, 32}}, 0.3); fill(); break;
    case Glyph::Plus:
    case Glyph::Minus:
      cairo_move_to(cr, -28, 0);
      cairo_line_to(cr, 28, 0);
      if (glyph == Glyph::Plus) {
        cairo_move_to(cr, 0, -28);
        cairo_line_to(cr, 0, 28);
      }
      cairo_set_line_width(cr, 13);
      stroke();
      break;
    case Glyph::Flip:
      SmoothClosed(cr, {{-6, -34}, {-6, 30}, {-40, 30}}, 0.05);
      fill();
      // The outlined triangle mirrors the filled one across x = 0, showing a shape and its flipped
      // copy.
      SmoothClosed(cr, {{6, -34}, {6, 30}, {40, 30}}, 0.05);
      cairo_set_line_width(cr, 7);
      stroke();
      break;
    case Glyph::LayerUp:
    case Glyph::LayerDown: {
      // The sign flips the glyph vertically: for LayerUp the tip is at y = -16 with the bar below
      // at 34, for LayerDown the tip is at 16 with the bar above at -34.
      const double s = glyph == Glyph::LayerUp ? 1 : -1;
      cairo_move_to(cr, -28, s * 14);
      cairo_line_to(cr, 0, -s * 16);
      cairo_line_to(cr, 28, s * 14);
      stroke();
      cairo_move_to(cr, -28, s * 34);
      cairo_line_to(cr, 28, s * 34);
      stroke();
      break;
    }
    case Glyph::Text:
      cairo_move_to(cr, -30, -28);
      cairo_line_to(cr, 30, -28);
      cairo_move_to(cr, 0, -28);
      cairo_line_to(cr, 0, 32);
      stroke();
      break;
    case Glyph::Eye:
    case Glyph::EyeOff:
      cairo_move_to(cr, -44, 0);
      // The control points are at 32, but a curve of this form only reaches three quarters of
      // that, so the lids peak 24 units from the middle and leave room for the pupil of radius 13.
      cairo_curve_to(cr, -22, -32, 22, -32, 44, 0);
      cairo_curve_to(cr, 22, 32, -22, 32, -44, 0);
      cairo_close_path(cr);
      cairo_set_line_width(cr, 9);
      stroke();
      Circle(cr, 0, 0, 13);
      fill();
      if (glyph == Glyph::EyeOff) {
        cairo_move_to(cr, -34, -34);
        cairo_line_to(cr, 34, 34);
        // The outline above was stroked at 9, so the wider pen has to be set again for the slash.
        cairo_set_line_width(cr, 11);
        stroke();
      }
      break;
    case Glyph::Info:
      Circle(cr, 0, -26, 8);
      fill();
      cairo_move_to(cr, 0, -6);
      cairo_line_to(cr, 0, 32);
      cairo_set_line_width(cr, 13);
      stroke();
      break;
    case Glyph::Bed:
      RoundedRect(cr, -40, -4, 80, 26, 8);
      RoundedRect(cr, -40, -30, 14, 56, 5);
      fill();
      Ellipse(cr, -12, -14, 12, 8);
      fill();
      break;
    case Glyph::Fork:
      cairo_move_to(cr, -14, -34);
      cairo_line_to(cr, -14, 34);
      // The stem drawn first doubles as the middle prong; this part adds the two outer prongs and
      // the bar joining them.
      cairo_move_to(cr, -26, -34);
      cairo_line_to(cr, -26, -10);
      cairo_line_to(cr, -2, -10);
      cairo_line_to(cr, -2, -34);
      stroke();
      Ellipse(cr, 22, -14, 10, 20);
      fill();
      cairo_move_to(cr, 22, -14);
      cairo_line_to(cr, 22, 34);
      stroke();
      break;
    case Glyph::Bolt: Bolt(cr, 0, 0, 84); fill(); break;
    case Glyph::Drop: Drop(cr, 0, 8, 26); fill(); break;
    case Glyph::Moon: Moon(cr, 0, 0, 38); fill(); break;
    case Glyph::Briefcase:
      RoundedRect(cr, -40, -18, 80, 52, 10);
      fill();
      // The handle's lower edge is stroked between y = -18 and -10, inside the body, so only the
      // part above it shows.
      RoundedRect(cr, -16, -34, 32, 20, 6);
      cairo_set_line_width(cr, 8);
      stroke();
      break;
    case Glyph::Shop:
      RoundedRect(cr, -34, -6, 68, 40, 6);
      fill();
      SmoothClosed(cr, {{-42, -8}, {-32, -34}, {32, -34}, {42, -8}}, 0.1);
      fill();
      break;
    case Glyph::Fridge:
      RoundedRect(cr, -26, -40, 52, 80, 10);
      cairo_set_line_width(cr, 8);
      stroke();
      cairo_move_to(cr, -26, -8);
      cairo_line_to(cr, 26, -8);
      cairo_move_to(cr, 14, -28);
      cairo_line_to(cr, 14, -18);
      cairo_move_to(cr, 14, 4);
      cairo_line_to(cr, 14, 18);
      stroke();
      break;
    case Glyph::Doll:
    case Glyph::Pet:
      Circle(cr, 0, -6, glyph == Glyph::Pet ? 32 : 28);
      fill();
      if (glyph == Glyph::Doll) {
        Bow(cr, 22, -32, 30, 18);
        fill();
      } else {
        // From pi to 2 pi is the upper half of the circle, since y points down. The loop ends at y
        // = -40, and its round caps reach down to the head, whose top is at -38.
        cairo_arc(cr, 0, -40, 8, kPi, 2 * kPi);
        cairo_set_line_width(cr, 6);
        stroke();
      }
      Ellipse(cr, 0, 34, 26, 12);
      fill();
      break;
    case Glyph::Bird:
      Circle(cr, 0, 4, 30);
      fill();
      SmoothClosed(cr, {{22, -2}, {42, 6}, {22, 12}}, 0.2);
      // Beak and eye have fixed colours and ignore the colour argument, so a second pass in
      // another colour changes only the body.
      SetColour(cr, Hex(0xFFC44D));
      fill();
      Circle(cr, 8, -4, 5);
      SetColour(cr, Hex(0x4B2B45));
      fill();
      break;
  }
  cairo_restore(cr);
}

// Layers go from back to front: disc, inner ring, star. All sizes scale with r, so a radius of 50
// gives an outline of 3.5, a ring of radius 37 and a star reaching 22.5.
void DrawCoin(cairo_t* cr, double cx, double cy, double r) {
  Circle(cr, cx, cy, r);
  Paint gold = Plain(Hex(0xFFD56B), r * 0.07);
  gold.lineColour = Hex(0xC98B2B);
  gold.sheen = 0.4;
  DrawShape(cr, gold);
  Circle(cr, cx, cy, r * 0.74);
  StrokeLine(cr, Hex(0xE8A93C), r * 0.06);
  SoftStar(cr, cx, cy, r * 0.45, r * 0.22, 5);
  Paint star = Plain(Hex(0xFFF1B8), r * 0.04);
  star.lineColour = Hex(0xD99A30);
  DrawShape(cr, star);
}

}  // namespace artgen
