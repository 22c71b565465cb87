#pragma once
// Props for the scene editor, each drawn centred at (cx, cy) in a square box
// of `size` pixels. The care baby's Deco reuses the small ones.
#include <cairo.h>

namespace artgen {

constexpr int kFoodTypes = 18;
constexpr int kFurnitureTypes = 16;
constexpr int kSmallThingTypes = 16;

void DrawFood(cairo_t* cr, int number, double cx, double cy, double size);
void DrawFurniture(cairo_t* cr, int number, double cx, double cy, double size);
void DrawSmallThing(cairo_t* cr, int number, double cx, double cy, double size);
void DrawSpeechBalloon(cairo_t* cr, int number, double width, double height);
void DrawWhiteShape(cairo_t* cr, int number, double cx, double cy, double size);

// Sets up the 100-unit box: the origin at its centre, y down. Paired with cairo_restore.
void EnterBox(cairo_t* cr, double cx, double cy, double size);

// Outline width in box units, about 4 pixels at the usual prop size.
constexpr double kPropLine = 1.7;

}  // namespace artgen
