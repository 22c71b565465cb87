// The care mode's drinks: bubble teas and juices in families that share a
// shape and differ in colour, the soda, and the baby's bottles.
#include <cmath>

#include "care_food_kit.h"
#include "geometry.h"
#include "shapes.h"

namespace artgen {
namespace {

struct BubbleTea {
    Rgb tea;
    Rgb straw;
};

// Parts go from back to front: straw, cup, pearls, lid, face. The straw runs down to y -10, but
// the cup starts at -22 and covers its lower end.
void DrawBubbleTea(cairo_t* cr, const BubbleTea& t) {
    RoundedRect(cr, 4, -50, 8, 40, 3);  // straw, behind the lid
    DrawShape(cr, FoodPaint(t.straw));
    cairo_move_to(cr, -28, -22);
    cairo_line_to(cr, 28, -22);
    cairo_line_to(cr, 22, 44);
    cairo_curve_to(cr, 10, 48, -10, 48, -22, 44);
    cairo_close_path(cr);
    Paint cup = FoodPaint(t.tea);
    cup.sheen = 0.4;
    DrawShape(cr, cup);
    for (int i = 0; i < 9; ++i) {
        // Pearls fill rows of four from the bottom up, each row 8 higher and the odd one shifted
        // by half a step. Pearl 5 is in row 1, column 1, at (-0.5, 28), and the ninth sits alone
        // in the third row.
        const int row = i / 4;
        Circle(cr, -14 + (i % 4) * 9 + (row % 2) * 4.5, 36 - row * 8, 4);
        Fill(cr, Hex(0x4B2B3B));
    }
    for (int i = 0; i < 9; ++i) {
        const int row = i / 4;
        // The highlights repeat the pearls' grid, moved by 1 to the left and 1.2 up, so a change
        // to the count or spacing above must be made here as well.
        Circle(cr, -15 + (i % 4) * 9 + (row % 2) * 4.5, 34.8 - row * 8, 1.2);
        Fill(cr, Hex(0xFFFFFF), 0.7);
    }
    // Dome lid.
    cairo_move_to(cr, -31, -20);
    cairo_curve_to(cr, -30, -40, 30, -40, 31, -20);
    cairo_close_path(cr);
    Paint lid = FoodPaint(Hex(0xFFFFFF));
    lid.sheen = 0.1;
    DrawShape(cr, lid);
    // The band spans y -24 to -17 and hides the join between the cup's top at -22 and the dome's
    // base at -20.
    RoundedRect(cr, -33, -24, 66, 7, 3.5);
    DrawShape(cr, FoodPaint(Hex(0xF4F1F8)));
    FoodFace(cr, 0, 6, 1.0);
}

void ChocolateBubbleTea(cairo_t* cr) { DrawBubbleTea(cr, {Hex(0xC99478), Hex(0xFF8FB1)}); }
void MintBubbleTea(cairo_t* cr) { DrawBubbleTea(cr, {Hex(0x9EE6C6), Hex(0x8EC5F2)}); }
void StrawberryBubbleTea(cairo_t* cr) { DrawBubbleTea(cr, {Hex(0xFFA8C0), Hex(0xFFE066)}); }

enum class Garnish { Citrus, Strawberry, Grapes };

struct Juice {
    Rgb juice;
    Garnish garnish;
    // Only the Citrus case reads these two, so the juices with other garnishes leave them empty.
    Rgb rind, flesh;  // the citrus wheel's colours
};

void DrawJuice(cairo_t* cr, const Juice& j) {
    const Rgb glassLine = Hex(0x9C86B8);
    // The straw reaches down to y 0, but the glass is painted over it from y -30, so only the part
    // above the rim stays visible.
    RoundedRect(cr, -4, -50, 7, 50, 3);  // straw
    DrawShape(cr, FoodPaint(Hex(0xFFFFFF)));
    cairo_move_to(cr, -4, -40);
    cairo_line_to(cr, 3, -36);
    cairo_move_to(cr, -4, -30);
    cairo_line_to(cr, 3, -26);
    StrokeLine(cr, Hex(0xFF8FB1), 2.4);
    // The glass, then the juice inside it.
    cairo_move_to(cr, -30, -30);
    cairo_line_to(cr, 30, -30);
    cairo_line_to(cr, 24, 42);
    cairo_curve_to(cr, 12, 46, -12, 46, -24, 42);
    cairo_close_path(cr);
    Paint glass = FoodPaint(Hex(0xF2F8FF));
    glass.lineColour = glassLine;
    glass.gloss = false;
    DrawShape(cr, glass);
    // The juice keeps about 3 units from the glass at the sides and starts 12 below the rim, so
    // the glass shows around it and above it.
    cairo_move_to(cr, -26, -18);
    cairo_line_to(cr, 26, -18);
    cairo_line_to(cr, 21, 38);
    cairo_curve_to(cr, 10, 41, -10, 41, -21, 38);
    cairo_close_path(cr);
    Paint juice = Plain(j.juice, 0);
    juice.sheen = 0.35;
    DrawShape(cr, juice);
    // The liquid's surface is as wide as the top of the juice, 26 either side, and hides its
    // straight upper edge.
    Ellipse(cr, 0, -18, 26, 4);
    Fill(cr, Lighten(j.juice, 0.35));
    Shine(cr, -19, 30, -21, 4, -19, -10, 3.5);
    FoodFace(cr, 0, 14, 1.0);
    // The garnish sits on the rim, cut to slip over it.
    switch (j.garnish) {
        case Garnish::Citrus:
            Circle(cr, 26, -32, 16);
            DrawShape(cr, FoodPaint(j.rind));
            Circle(cr, 26, -32, 12.5);
            Fill(cr, Lighten(j.flesh, 0.5));
            for (int i = 0; i < 6; ++i) {
                cairo_move_to(cr, 26, -32);
                // Each segment takes a sixth of the circle less 0.12 radians at both ends, so the
                // first runs from 0.12 to about 0.93 and pale gaps stay between them. Starting the
                // path at the centre makes it a wedge instead of a slice cut off by a chord.
                cairo_arc(cr, 26, -32, 10.5, i * kPi / 3 + 0.12, (i + 1) * kPi / 3 - 0.12);
                cairo_close_path(cr);
                Fill(cr, j.flesh);
            }
            break;
        case Garnish::Strawberry:
            SmoothClosed(cr, {{12, -44}, {38, -44}, {32, -26}, {25, -16}, {18, -26}}, 0.8);
            DrawShape(cr, FoodPaint(kStrawberry));
            for (Point p : {Point{20, -36}, Point{30, -36}, Point{25, -27}}) {
                Ellipse(cr, p.x, p.y, 1.4, 2.2);
                Fill(cr, Hex(0xFFF3B0));
            }
            // The leaves are centred on the berry's upper edge at y -44 and drawn after it, so
            // they overlap it.
            Star(cr, 25, -44, 10, 4, 5, -kPi / 2);
            DrawShape(cr, FoodPaint(Hex(0x6DBA4A)));
            break;
        case Garnish::Grapes:
            // The rows hold two, two and one grape, each painted over those before it, which
            // narrows the bunch towards the bottom.
            for (Point p : {Point{18, -40}, Point{30, -40}, Point{24, -30}, Point{36, -30}, Point{30, -20}}) {
                Circle(cr, p.x, p.y, 6.5);
                DrawShape(cr, FoodPaint(Hex(0x9A6BD0)));
            }
            cairo_move_to(cr, 24, -46);
            cairo_line_to(cr, 28, -52);
            StrokeLine(cr, Hex(0x6E8B3D), 2.4);
            break;
    }
}

// Grapes ignores the rind and flesh colours, hence the two empty values.
void SucoDeUva(cairo_t* cr) { DrawJuice(cr, {Hex(0xB07CE0), Garnish::Grapes, {}, {}}); }
void SucoDeLimao(cairo_t* cr) { DrawJuice(cr, {Hex(0xB8EC7A), Garnish::Citrus, Hex(0x6FBE44), Hex(0xB8E876)}); }
void SucoDeMorango(cairo_t* cr) { DrawJuice(cr, {Hex(0xFF7D98), Garnish::Strawberry, {}, {}}); }
void SucoDeLaranja(cairo_t* cr) { DrawJuice(cr, {Hex(0xFFB23F), Garnish::Citrus, Hex(0xFF9A2A), Hex(0xFFC560)}); }

void Cola(cairo_t* cr) {
    const Rgb red = Hex(0xF0525E);
    RoundedRect(cr, -26, -36, 52, 80, 10);
    Paint can = FoodPaint(red);
    can.sheen = 0.4;
    DrawShape(cr, can);
    Ellipse(cr, 0, -38, 24, 7);
    DrawShape(cr, FoodPaint(Hex(0xD9D4E6)));
    RoundedRect(cr, -6, -42, 14, 6, 3);
    DrawShape(cr, FoodPaint(Hex(0xB9B2CC)));
    // The lower edge repeats the upper one 8 units down and in reverse, so the wave keeps an even
    // height. Its ends lie at x -26 and 26, the can's own sides, and must move with them.
    cairo_move_to(cr, -26, 2);
    cairo_curve_to(cr, -10, -12, 10, 18, 26, 0);
    cairo_line_to(cr, 26, 8);
    cairo_curve_to(cr, 10, 26, -10, -4, -26, 10);
    cairo_close_path(cr);
    Fill(cr, Hex(0xFFFFFF));
    for (Point p : {Point{-10, 26}, Point{4, 32}, Point{12, 22}}) {
        Circle(cr, p.x, p.y, 2.6);
        Fill(cr, Hex(0xFFFFFF), 0.7);
    }
    Shine(cr, -18, 34, -19, 10, -18, -24, 3.5);
    FoodFace(cr, 0, -14, 0.9);
}

void Mamadeira(cairo_t* cr) {
    // Teat, collar, then the bottle with milk two thirds up.
    cairo_move_to(cr, -10, -30);
    cairo_curve_to(cr, -10, -40, -6, -40, -5, -44);
    cairo_curve_to(cr, -5, -52, 5, -52, 5, -44);
    cairo_curve_to(cr, 6, -40, 10, -40, 10, -30);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(Hex(0xFFD9A8)));
    // The collar spans y -32 to -18: it hides the teat's base at -30 and ends exactly where the
    // bottle begins.
    RoundedRect(cr, -22, -32, 44, 14, 5);
    DrawShape(cr, FoodPaint(Hex(0x8EC5F2)));
    RoundedRect(cr, -20, -18, 40, 62, 14);
    Paint bottle = FoodPaint(Hex(0xF2F8FF));
    bottle.lineColour = Hex(0x9C86B8);
    DrawShape(cr, bottle);
    // The milk is inset by 3 at the sides and the bottom. Its radius is smaller by the same 3, 11
    // against 14, so the glass wall looks equally thick round the corners.
    RoundedRect(cr, -17, 0, 34, 41, 11);
    Fill(cr, Hex(0xFFFFFF));
    for (int i = 0; i < 4; ++i) {
        // The measuring marks sit 10 apart from y -6 to 24, so the first is above the milk, which
        // starts at y 0.
        cairo_move_to(cr, 10, -6 + i * 10);
        cairo_line_to(cr, 16, -6 + i * 10);
        StrokeLine(cr, Hex(0x8EC5F2), 1.8);
    }
    Heart(cr, -4, 22, 14);
    Fill(cr, Hex(0xFF9EC0));
    Shine(cr, -14, 30, -15, 8, -14, -10, 3.0);
}

void BabyBooster(cairo_t* cr) {
    RoundedRect(cr, -12, -42, 24, 16, 5);
    Paint cap = FoodPaint(Hex(0xFF8FB1));
    cap.pattern = Pattern::Stripes;
    cap.patternSize = 6;
    DrawShape(cr, cap);
    // The shoulders widen from 10 to 30 either side and the left half mirrors the right, so a
    // point changed on one side needs its partner changed too.
    cairo_move_to(cr, -10, -28);
    cairo_line_to(cr, 10, -28);
    cairo_curve_to(cr, 30, -20, 30, -8, 30, 0);
    cairo_line_to(cr, 30, 32);
    cairo_curve_to(cr, 30, 44, -30, 44, -30, 32);
    cairo_line_to(cr, -30, 0);
    cairo_curve_to(cr, -30, -8, -30, -20, -10, -28);
    cairo_close_path(cr);
    Paint bottle = FoodPaint(Hex(0xFFC46B));
    bottle.sheen = 0.45;
    DrawShape(cr, bottle);
    Circle(cr, 0, 14, 20);
    DrawShape(cr, FoodPaint(Hex(0xFFFFFF)));
    // The star's outer radius of 16 leaves a white margin inside the badge of radius 20, and the
    // face is drawn smaller than on the other drinks to fit on it.
    SoftStar(cr, 0, 15, 16, 7, 5);
    DrawShape(cr, FoodPaint(Hex(0xFFD83A)));
    FoodFace(cr, 0, 16, 0.55);
    // The sparkles sit at x -36 and 36, just outside the bottle's sides at 30.
    for (Point p : {Point{-36, -34}, Point{36, -22}}) {
        Sparkle(cr, p.x, p.y, 8);
        Fill(cr, Hex(0xFFD56B));
    }
}

// The table stores plain function pointers, which is why each flavour has its own small function
// that passes its colours on to the shared drawing code.
constexpr FoodPicture kDrinks[] = {
    {"BabyBooster", BabyBooster},
    {"ChocolateBubbleTea", ChocolateBubbleTea},
    {"MintBubbleTea", MintBubbleTea},
    {"StrawberryBubbleTea", StrawberryBubbleTea},
    {"Cola", Cola},
    {"Mamadeira", Mamadeira},
    {"SucoDeUva", SucoDeUva},
    {"SucoDeLimao", SucoDeLimao},
    {"SucoDeMorango", SucoDeMorango},
    {"SucoDeLaranja", SucoDeLaranja},
};

}  // namespace

std::span<const FoodPicture> CareDrinks() { return kDrinks; }

}  // namespace artgen
