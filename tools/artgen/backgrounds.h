#pragma once
#include <cairo.h>

namespace artgen {

// Portrait backgrounds at a phone-friendly size.
constexpr int kBackgroundWidth = 720;
constexpr int kBackgroundHeight = 1280;

void DrawBackground(cairo_t* cr, int number, double width, double height);
void DrawRoom(cairo_t* cr, int number, double width, double height);
// Room `number`'s window alone, in its place on a transparent room, by day or by night.
void DrawRoomWindow(cairo_t* cr, int number, bool night, double width, double height);
void DrawFrame(cairo_t* cr, int number, double width, double height);

}  // namespace artgen
