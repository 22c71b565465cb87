/*
 * Draws text through cairo's simple text calls. Both functions let Layout choose the font and
 * measure the text, then place and paint it, all between save and restore so that font, colour and
 * line settings don't leak to the caller.
 */
#include "text.h"

namespace artgen {
namespace {

// The font set here stays active for the drawing that follows, so this must run first. The width
// is the advance, which includes the spacing around the glyphs, not just their ink.
void Layout(cairo_t* cr, const std::string& text, double size, bool bold, double& width) {
    cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    width = extents.x_advance;
}

}  // namespace

void DrawText(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb colour, TextAlign align,
              bool bold) {
    cairo_save(cr);
    double width = 0;
    Layout(cr, text, size, bold, width);
    cairo_move_to(cr, align == TextAlign::Centre ? x - width / 2 : x, y);
    SetColour(cr, colour);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void DrawOutlinedText(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Rgb fill,
                      Rgb outline, double outlineWidth) {
    cairo_save(cr);
    double width = 0;
    Layout(cr, text, size, true, width);
    cairo_move_to(cr, cx - width / 2, baseline);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A stroke straddles the letter edge and the fill then hides its inner half, so the pen is
    // doubled: an outline of 3 needs a pen of 6.
    cairo_set_line_width(cr, outlineWidth * 2);
    SetColour(cr, outline);
    // Preserving the path lets the fill below reuse the same letters.
    cairo_stroke_preserve(cr);
    SetColour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace artgen
