#pragma once
#include <cairo.h>

namespace artgen {

// Portrait backgrounds at a phone-friendly size.
constexpr int kBackgroundWidth = 720;
constexpr int kBackgroundHeight = 1280;

void DrawBackground(cairo_t* cr, int number, double width, double height);
void DrawRoom(cairo_t* cr, int number, double width, double height);
void DrawFrame(cairo_t* cr, int number, double width, double height);

}  // namespace artgen
