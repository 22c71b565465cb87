#pragma once
// Short texts on sprites and sheets, in the game's rounded face (Comfortaa).
#include <cairo.h>

#include <string>

#include "colour.h"

namespace artgen {

enum class TextAlign { Left, Centre };

// Draws `text` with its baseline at y.
void DrawText(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb colour, TextAlign align,
              bool bold = false);
// Outlined text: the outline colour behind, the fill on top (badge letters).
void DrawOutlinedText(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Rgb fill,
                      Rgb outline, double outlineWidth);

}  // namespace artgen
