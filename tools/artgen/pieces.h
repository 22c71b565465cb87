#pragma once
// The drawers of numbered character pieces. Each draws piece `number` of its
// category against the figure of the character kind; `key` ("doll/Coat")
// seeds the look, so one drawer serves several kinds and folders.
#include <cairo.h>

#include <string_view>

#include "figure.h"

namespace artgen {

using PieceDrawer = void (*)(cairo_t* cr, const Figure& figure, std::string_view key, int number);

// skin
void DrawBody(cairo_t*, const Figure&, std::string_view, int);
void DrawHead(cairo_t*, const Figure&, std::string_view, int);
// face
void DrawEyes(cairo_t*, const Figure&, std::string_view, int);
void DrawEyebrows(cairo_t*, const Figure&, std::string_view, int);
void DrawMouth(cairo_t*, const Figure&, std::string_view, int);
void DrawBlush(cairo_t*, const Figure&, std::string_view, int);
void DrawFaceProp(cairo_t*, const Figure&, std::string_view, int);
// hair (drawn pale, for the game's tint) and hair in colour (the care baby's)
void DrawHair(cairo_t*, const Figure&, std::string_view, int);
void DrawBackHair(cairo_t*, const Figure&, std::string_view, int);
void DrawColouredHair(cairo_t*, const Figure&, std::string_view, int);
void DrawColouredBackHair(cairo_t*, const Figure&, std::string_view, int);
// things worn on the head
void DrawPropHair(cairo_t*, const Figure&, std::string_view, int);
void DrawHairDeco(cairo_t*, const Figure&, std::string_view, int);
void DrawHat(cairo_t*, const Figure&, std::string_view, int);
void DrawEars(cairo_t*, const Figure&, std::string_view, int);
void DrawGlasses(cairo_t*, const Figure&, std::string_view, int);
// tops and dresses
void DrawShirt(cairo_t*, const Figure&, std::string_view, int);
void DrawCoat(cairo_t*, const Figure&, std::string_view, int);
void DrawOutfit(cairo_t*, const Figure&, std::string_view, int);
void DrawFullOutfit(cairo_t*, const Figure&, std::string_view, int);
void DrawJumpsuit(cairo_t*, const Figure&, std::string_view, int);
void DrawPajamas(cairo_t*, const Figure&, std::string_view, int);
// legs and feet
void DrawPants(cairo_t*, const Figure&, std::string_view, int);
void DrawSkirt(cairo_t*, const Figure&, std::string_view, int);
void DrawSocks(cairo_t*, const Figure&, std::string_view, int);
void DrawShoes(cairo_t*, const Figure&, std::string_view, int);
// accessories
void DrawNeck(cairo_t*, const Figure&, std::string_view, int);
void DrawScarf(cairo_t*, const Figure&, std::string_view, int);
void DrawTail(cairo_t*, const Figure&, std::string_view, int);
void DrawBackAcc(cairo_t*, const Figure&, std::string_view, int);
void DrawDeco(cairo_t*, const Figure&, std::string_view, int);

}  // namespace artgen

namespace artgen {
// the care baby's own
void DrawCareBody(cairo_t*, const Figure&, std::string_view, int);
void DrawCareEyes(cairo_t*, const Figure&, std::string_view, int);
void DrawCareMouth(cairo_t*, const Figure&, std::string_view, int);
void DrawCareBrows(cairo_t*, const Figure&, std::string_view, int);
}  // namespace artgen
