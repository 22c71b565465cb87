// The care mode's sweets: cones, cupcakes and donuts in flavours that share a
// shape and differ in colour, and two cookies.
#include <cmath>

#include "care_food_kit.h"
#include "geometry.h"
#include "rng.h"
#include "shapes.h"

namespace artgen {
namespace {

// Draws ten sweets and offers them as a table of names and drawing functions through CareSweets.
// Cones, donuts and cupcakes each have one shared routine, fed by a small struct of colours and
// options, and the named functions only supply those values. Shapes are placed around the origin,
// so the caller has to move the context to where the food belongs. Layers are painted from back to
// front, and scattered details take their positions from an Rng seeded with a fixed text.
constexpr Rgb kWafer = Hex(0xF2C07E);
constexpr Rgb kCookie = Hex(0xEDB672);

void Sprinkles(cairo_t* cr, const char* seed, double cx, double cy, double rx, double ry, int count, bool colourful) {
    static constexpr Rgb kColours[] = {Hex(0xFFFFFF), Hex(0xFF8FB1), Hex(0x8FD3F4), Hex(0xFFE070), Hex(0xA9E4B8)};
    Rng rng(HashText(seed));
    for (int i = 0; i < count; ++i) {
        // The square root spreads the points evenly over the ellipse's area; a plain uniform
        // radius would crowd them in the middle. The lower limit of 0.05 keeps r at about 0.22 or
        // more, which leaves the very centre free.
        const double a = rng.Range(0, 2 * kPi), r = std::sqrt(rng.Range(0.05, 1));
        const double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r, tilt = rng.Range(0, kPi);
        // The stroke reaches 3 units either way from its point, so a sprinkle is 6 long whatever
        // its tilt.
        cairo_move_to(cr, x - std::cos(tilt) * 3, y - std::sin(tilt) * 3);
        cairo_line_to(cr, x + std::cos(tilt) * 3, y + std::sin(tilt) * 3);
        StrokeLine(cr, colourful ? kColours[i % 5] : Hex(0xFFFFFF), 2.4);
    }
}

struct Cone {
    Rgb scoop;
    Rgb bits;  // chips or fruit pieces in the scoop
    const char* seed;
};

void DrawCone(cairo_t* cr, const Cone& c) {
    cairo_move_to(cr, -24, -2);
    cairo_line_to(cr, 0, 48);
    cairo_line_to(cr, 24, -2);
    cairo_close_path(cr);
    Paint wafer = FoodPaint(kWafer);
    wafer.pattern = Pattern::Checks;
    wafer.patternInk = Darken(kWafer, 0.18);
    wafer.patternSize = 10;
    wafer.patternAlpha = 0.5;
    DrawShape(cr, wafer);
    // A round scoop with a wavy skirt dripping over the cone.
    Polyline scoop;
    for (int i = 0; i < 40; ++i) {
        const double a = 2 * kPi * i / 40;
        // With y pointing down, a positive sine is the lower half, so only the skirt drips. At i =
        // 10 the angle is a quarter turn, sin(a * 5) is 1 and the drip is 5.5, which puts the edge
        // at -16 + 22 + 5.5 = 11.5, well over the cone's rim at -2.
        const double drip = std::sin(a) > 0.2 ? 3.5 * std::sin(a * 5) + 2 : 0;
        scoop.push_back({std::cos(a) * 32, -16 + std::sin(a) * (std::sin(a) > 0 ? 22 + drip : 32)});
    }
    SmoothClosed(cr, scoop);
    Paint cream = FoodPaint(c.scoop);
    cream.sheen = 0.4;
    DrawShape(cr, cream);
    Rng rng(HashText(c.seed));
    for (int i = 0; i < 7; ++i) {
        // These ranges keep the centre of each piece inside the scoop: the corner (22, -36) is
        // about 29.7 from the scoop's centre at (0, -16), and the radius there is 32.
        const double x = rng.Range(-22, 22), y = rng.Range(-36, -4);
        RoundedRect(cr, x - 2.6, y - 2, 5.2, 4, 1.4);
        Fill(cr, c.bits);
    }
    Circle(cr, 6, -48, 6.5);
    DrawShape(cr, FoodPaint(Hex(0xF2506E)));
    FoodFace(cr, 0, -10, 1.0);
}

void SorveteDeMenta(cairo_t* cr) { DrawCone(cr, {kMint, Hex(0x6A3F33), "mint"}); }
void SorveteDeChocolate(cairo_t* cr) { DrawCone(cr, {Hex(0xA9735A), Hex(0xFFF0DC), "chocolate"}); }
void SorveteDeMorango(cairo_t* cr) { DrawCone(cr, {Hex(0xFFA8C0), Hex(0xF2506E), "strawberry"}); }

struct Donut {
    Rgb icing;
    bool colourfulSprinkles;
    const char* seed;
};

void DrawDonut(cairo_t* cr, const Donut& d) {
    // Under the even-odd rule an ellipse inside another shape becomes a hole whichever way the two
    // paths run. Both the dough and the icing rely on this, so the rule is set back to winding
    // only after the icing.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Ellipse(cr, 0, 4, 44, 38);
    Ellipse(cr, 0, 2, 13, 10);
    DrawShape(cr, FoodPaint(Hex(0xE9AE6A)));
    Polyline icing;
    for (int i = 0; i < 36; ++i) {
        const double a = 2 * kPi * i / 36;
        // The icing's edge waves by up to 9.6% on the lower half and 3.6% on the upper, so it
        // seems to run downwards. Its widest point is then about 41.6, still inside the dough's
        // 44.
        const double wave = 1 + 0.06 * std::sin(a * 7) * (std::sin(a) > 0 ? 1.6 : 0.6);
        icing.push_back({std::cos(a) * 38 * wave, std::sin(a) * 31 * wave});
    }
    SmoothClosed(cr, icing);
    // The hole in the icing is 2 units larger each way than the one in the dough, which leaves a
    // rim of dough in view.
    Ellipse(cr, 0, 2, 15, 12);
    Paint top = Plain(d.icing, 1.4);
    top.sheen = 0.35;
    DrawShape(cr, top);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Sprinkles(cr, d.seed, 0, 0, 32, 26, 22, d.colourfulSprinkles);
    Ellipse(cr, 0, 2, 13, 10);  // keep the hole clear of sprinkles
    cairo_save(cr);
    // The clear operator makes the hole transparent again instead of painting a colour into it.
    // Save and restore confine the operator to this one fill.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    // cairo_fill used up the path, so the ellipse has to be built again before the rim can be
    // stroked.
    Ellipse(cr, 0, 2, 13, 10);
    StrokeLine(cr, OutlineOf(Hex(0xE9AE6A)), kFoodLine * 2);
}

void RosquinhaDeChocolate(cairo_t* cr) { DrawDonut(cr, {Hex(0x8E5B43), true, "chocolate"}); }
void RosquinhaDeCreme(cairo_t* cr) { DrawDonut(cr, {Hex(0xFFF3D6), true, "cream"}); }
void RosquinhaDeMorango(cairo_t* cr) { DrawDonut(cr, {Hex(0xFF9EBB), false, "strawberry"}); }

struct Cupcake {
    Rgb frosting;
    Rgb wrapper;
    bool strawberryOnTop;
};

// The tiers are painted from the bottom up, each covering the top of the one below, and the first
// hides the wrapper's upper edge at y = 4. The topping comes after the peak at y = -36 so that it
// sits in front of it.
void DrawCupcake(cairo_t* cr, const Cupcake& c) {
    cairo_move_to(cr, -32, 4);
    cairo_line_to(cr, -22, 44);
    cairo_line_to(cr, 22, 44);
    cairo_line_to(cr, 32, 4);
    cairo_close_path(cr);
    Paint wrap = FoodPaint(c.wrapper);
    wrap.pattern = Pattern::Stripes;
    wrap.patternSize = 9;
    wrap.patternAlpha = 0.4;
    DrawShape(cr, wrap);
    // Three tiers of piped frosting.
    Cloud(cr, 0, 2, 76, 26);
    DrawShape(cr, FoodPaint(c.frosting));
    Cloud(cr, 0, -12, 58, 22);
    DrawShape(cr, FoodPaint(c.frosting));
    SmoothClosed(cr, {{-18, -18}, {0, -36}, {18, -18}}, 0.7);
    DrawShape(cr, FoodPaint(c.frosting));
    if (c.strawberryOnTop) {
        SmoothClosed(cr, {{-10, -42}, {10, -42}, {6, -30}, {0, -24}, {-6, -30}}, 0.8);
        DrawShape(cr, FoodPaint(kStrawberry));
        Star(cr, 0, -42, 8, 3, 5, -kPi / 2);
        DrawShape(cr, FoodPaint(Hex(0x6DBA4A)));
    } else {
        Circle(cr, 0, -36, 7.5);
        DrawShape(cr, FoodPaint(Hex(0xF2506E)));
        cairo_move_to(cr, 2, -42);
        cairo_curve_to(cr, 4, -46, 8, -48, 10, -50);
        StrokeLine(cr, Hex(0x6E8B3D), 2.2);
    }
    FoodFace(cr, 0, 24, 1.0);
}

void BolinhoDeChocolate(cairo_t* cr) { DrawCupcake(cr, {Hex(0x9B654B), Hex(0xFFB8CB), false}); }
void BolinhoDeMorango(cairo_t* cr) { DrawCupcake(cr, {Hex(0xFFB0C8), Hex(0xFFFFFF), true}); }

// Points alternate between radius 42 and 40.32, and smoothing turns them into scallops. Nine bumps
// make 18 points, 20 degrees apart; bumps has to be positive or there is no edge to draw.
void CookieBase(cairo_t* cr, Rgb dough, int bumps) {
    Polyline edge;
    for (int i = 0; i < bumps * 2; ++i) {
        const double a = 2 * kPi * i / (bumps * 2);
        const double r = 42 * (i % 2 ? 0.96 : 1.0);
        edge.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    SmoothClosed(cr, edge);
    DrawShape(cr, FoodPaint(dough));
}

void BiscoitoDeChocolate(cairo_t* cr) {
    CookieBase(cr, kCookie, 9);
    static constexpr Point kChips[] = {{-20, -18}, {8, -26},  {24, -6}, {-28, 6}, {-6, -4},
                                       {14, 16},   {-14, 24}, {28, 18}, {4, 32}};
    for (Point p : kChips) {
        SmoothClosed(cr, {{p.x - 5, p.y + 3}, {p.x - 1, p.y - 5}, {p.x + 5, p.y + 2}, {p.x, p.y + 5}}, 0.8);
        Fill(cr, Hex(0x6A3F33));
    }
}

void Biscoito(cairo_t* cr) {
    // A butter cookie: scalloped, a piped ring and sugar dots, no chips.
    CookieBase(cr, Hex(0xFFDDA0), 14);
    Circle(cr, 0, 0, 30);
    StrokeLine(cr, Hex(0xE9B46A), 2.4);
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * kPi * i / 10;
        // The dots sit at radius 36, between the piped ring at 30 and the inner edge of the
        // scallops at about 40.
        Circle(cr, std::cos(a) * 36, std::sin(a) * 36, 1.8);
        Fill(cr, Hex(0xD99A50));
    }
    FoodFace(cr, 0, 0, 1.2);
}

constexpr FoodPicture kSweets[] = {
    {"SorveteDeMenta", SorveteDeMenta},
    {"SorveteDeChocolate", SorveteDeChocolate},
    {"SorveteDeMorango", SorveteDeMorango},
    {"BiscoitoDeChocolate", BiscoitoDeChocolate},
    {"BolinhoDeChocolate", BolinhoDeChocolate},
    {"RosquinhaDeChocolate", RosquinhaDeChocolate},
    {"Biscoito", Biscoito},
    {"RosquinhaDeCreme", RosquinhaDeCreme},
    {"BolinhoDeMorango", BolinhoDeMorango},
    {"RosquinhaDeMorango", RosquinhaDeMorango},
};

}  // namespace

// The span points into a constant array with static storage, so callers may keep it.
std::span<const FoodPicture> CareSweets() { return kSweets; }

}  // namespace artgen
