#pragma once
// Shared pieces of the care mode's food pictures: each food is drawn in a
// 100-unit box centred on the origin (y down) and filled to about ±42 units,
// so it reads at tile size.
#include <cairo.h>

#include <span>
#include <string_view>

#include "paint.h"

namespace artgen {

using FoodDrawer = void (*)(cairo_t*);

struct FoodPicture {
    const char* name;  // "Care/Food/<name>.png"
    FoodDrawer draw;
};

// The foods of each family.
std::span<const FoodPicture> CareGroceries();
std::span<const FoodPicture> CareProduce();
std::span<const FoodPicture> CareDishes();
std::span<const FoodPicture> CareDrinks();
std::span<const FoodPicture> CareSweets();

// Draws the named food into the 100-unit box at (cx, cy), `size` pixels across; nothing for an unknown name.
void DrawCareFood(cairo_t* cr, std::string_view name, double cx, double cy, double size);

// The food outline: a darker plum shade of the fill, a little heavier than
// the props' so it survives the tile's downscale.
constexpr double kFoodLine = 2.0;
Paint FoodPaint(Rgb fill);
inline void Fill(cairo_t* cr, Rgb colour, double alpha = 1.0) {
    SetColour(cr, colour, alpha);
    cairo_fill(cr);
}

// A tiny kawaii face centred at (x, y), s = 1 about 24 units wide.
void FoodFace(cairo_t* cr, double x, double y, double s);
// A round white plate seen slightly from above.
void FoodPlate(cairo_t* cr, double cy, double rx, double ry);
// A short white shine stroke along a curve from a through c to b.
void Shine(cairo_t* cr, double ax, double ay, double cx, double cy, double bx, double by, double width = 3.0);

constexpr Rgb kFoodInk = Hex(0x4B2B45);
constexpr Rgb kBun = Hex(0xF2B36E);
constexpr Rgb kLettuce = Hex(0x8CCB5E);
constexpr Rgb kCheese = Hex(0xFFD65C);
constexpr Rgb kPatty = Hex(0x94583F);
constexpr Rgb kSausage = Hex(0xE97B5E);
constexpr Rgb kChocolate = Hex(0x8E5B43);
constexpr Rgb kStrawberry = Hex(0xFF6F86);
constexpr Rgb kMint = Hex(0x9BE3C4);

}  // namespace artgen
