// The care mode's cooked dishes: burgers, fried things, noodles and snacks.
#include <cmath>
#include <tuple>

#include "care_food_kit.h"
#include "geometry.h"
#include "shapes.h"

namespace artgen {
namespace {

constexpr Rgb kFried = Hex(0xE9A04A);
constexpr Rgb kStick = Hex(0xE8C89A);
constexpr Rgb kKetchup = Hex(0xE8424E);
constexpr Rgb kMustard = Hex(0xFFCE3A);

// Seed positions are fractions of rx and ry around (0, cy), so they spread with the bun while the
// seeds keep their size. With cy -20, rx 33.6 and ry 18, the first one lands at about (-20.2,
// -16.4).
void Seeds(cairo_t* cr, double cy, double rx, double ry) {
    static constexpr Point kAt[] = {{-0.6, 0.2}, {-0.3, -0.3}, {0, 0.1}, {0.3, -0.35}, {0.55, 0.15}, {-0.1, -0.6}};
    for (Point p : kAt) {
        Ellipse(cr, p.x * rx, cy + p.y * ry, 2.4, 1.5);
        Fill(cr, Hex(0xFFF6E4));
    }
}

// One layer of a burger, centred on y with half-width w.
void Lettuce(cairo_t* cr, double y, double w) {
    cairo_move_to(cr, -w, y - 3);
    // Eight scallops of width w/4 span the full 2w. Each starts and ends at y - 3 and sags to
    // about y + 3.75, so the frill hangs over the layer below.
    for (int i = 0; i < 8; ++i) {
        const double x0 = -w + i * w / 4;
        cairo_curve_to(cr, x0 + w / 16, y + 6, x0 + w * 3 / 16, y + 6, x0 + w / 4, y - 3);
    }
    cairo_line_to(cr, w, y - 7);
    cairo_line_to(cr, -w, y - 7);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(kLettuce));
}

// The lower edge carries two pointed drips, one to y + 11 on the right and a shorter one to y + 9
// on the left. Their x positions scale with w but their lengths do not.
void Cheese(cairo_t* cr, double y, double w) {
    cairo_move_to(cr, -w, y - 3);
    cairo_line_to(cr, w, y - 3);
    cairo_line_to(cr, w - 4, y + 2);
    cairo_line_to(cr, w * 0.4, y + 3);
    cairo_line_to(cr, w * 0.25, y + 11);
    cairo_line_to(cr, w * 0.1, y + 3);
    cairo_line_to(cr, -w * 0.5, y + 3);
    cairo_line_to(cr, -w * 0.62, y + 9);
    cairo_line_to(cr, -w * 0.74, y + 3);
    cairo_line_to(cr, -w + 4, y + 2);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(kCheese));
}

void Patty(cairo_t* cr, double y, double w, double h) {
    RoundedRect(cr, -w, y - h / 2, 2 * w, h, h / 2);
    DrawShape(cr, FoodPaint(kPatty));
}

// Here y is the flat base of the bun, not its centre as in BottomBun. The control points sit 1.3 h
// above it, and the curve reaches three quarters of that, so the dome is about h high.
void TopBun(cairo_t* cr, double y, double w, double h) {
    cairo_move_to(cr, -w, y);
    cairo_curve_to(cr, -w, y - h * 1.3, w, y - h * 1.3, w, y);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(kBun));
    Seeds(cr, y - h * 0.5, w * 0.8, h * 0.5);
}

void BottomBun(cairo_t* cr, double y, double w, double h) {
    RoundedRect(cr, -w, y - h / 2, 2 * w, h, h * 0.45);
    DrawShape(cr, FoodPaint(kBun));
}

// Layers are painted from the bottom up, each overlapping the one before. The bun spans y 20 to 36
// and the patty 7 to 21, so no gap shows between them. Moving one layer means moving those above
// it too.
void Hamburguer(cairo_t* cr) {
    BottomBun(cr, 28, 38, 16);
    Patty(cr, 14, 42, 14);
    Cheese(cr, 6, 40);
    Lettuce(cr, 2, 42);
    TopBun(cr, -2, 42, 36);
    FoodFace(cr, 0, -16, 0.9);
}

void BigBurguer(cairo_t* cr) {
    BottomBun(cr, 38, 32, 12);
    Patty(cr, 27, 36, 11);
    Cheese(cr, 21, 34);
    // BottomBun serves again as the middle slice, thinner and between the two patties.
    BottomBun(cr, 14, 32, 10);
    Patty(cr, 4, 36, 11);
    Cheese(cr, -2, 34);
    Lettuce(cr, -6, 36);
    TopBun(cr, -10, 36, 28);
    // The stick starts at y -36, just inside the top bun, whose dome peaks near -37, so it seems
    // to be stuck into it. The flag hangs from its upper end.
    cairo_move_to(cr, 0, -36);
    cairo_line_to(cr, 0, -48);
    StrokeLine(cr, kStick, 2.4);
    cairo_move_to(cr, 0, -48);
    cairo_line_to(cr, 14, -44);
    cairo_line_to(cr, 0, -40);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(kKetchup));
}

// The rim is a straight line at rimY, and the bowl is about 0.9 of depth deep. Callers lay an
// ellipse of the same half-width over the rim to show the contents' surface, so the two sizes must
// change together.
void Bowl(cairo_t* cr, double rimY, double w, double depth, Rgb colour) {
    cairo_move_to(cr, -w, rimY);
    cairo_curve_to(cr, -w, rimY + depth * 1.2, w, rimY + depth * 1.2, w, rimY);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(colour));
}

void Tteokbokki(cairo_t* cr) {
    const Rgb sauce = Hex(0xF0504A);
    Bowl(cr, 0, 44, 36, Hex(0xFFFFFF));
    Ellipse(cr, 0, 0, 44, 12);
    DrawShape(cr, FoodPaint(Hex(0xC9383E)));
    static constexpr Point kCakes[] = {{-26, -6}, {-6, -12}, {16, -8}, {-16, 4}, {8, 2}, {28, 2}};
    for (int i = 0; i < 6; ++i) {
        const Point c = kCakes[i];
        // The tilt cycles through -0.5, 0 and 0.5 radians. Each cake reaches 9 units either way
        // from its centre, so the first one, at (-26, -6), runs from about (-34, -2) to (-18,
        // -10).
        const double a = (i % 3 - 1) * 0.5;
        Capsule(cr, {c.x - std::cos(a) * 9, c.y - std::sin(a) * 9}, 5.5, {c.x + std::cos(a) * 9, c.y + std::sin(a) * 9},
                5.5);
        DrawShape(cr, FoodPaint(sauce));
    }
    for (Point p : {Point{-2, -2}, Point{20, -14}, Point{-30, 4}}) {
        Circle(cr, p.x, p.y, 4);
        DrawShape(cr, FoodPaint(Hex(0x9ED66B)));
        Circle(cr, p.x, p.y, 1.5);
        Fill(cr, Hex(0xE8F8D0));
    }
    // The loop only collects the sesame seeds into one path, and the single Fill after it paints
    // them together.
    for (Point p : {Point{-12, -4}, Point{4, -14}, Point{24, -4}, Point{-24, -10}}) Ellipse(cr, p.x, p.y, 1.6, 1.0);
    Fill(cr, Hex(0xFFF6E4));
    FoodFace(cr, 0, 22, 0.9);
}

void FrangoComQueijo(cairo_t* cr) {
    FoodPlate(cr, 14, 48, 24);
    SmoothClosed(cr, {{-36, 8}, {-24, -14}, {10, -18}, {36, -6}, {34, 16}, {6, 26}, {-26, 24}});
    DrawShape(cr, FoodPaint(Hex(0xE8A75A)));
    // The marks go on before the cheese, which then covers whatever part of them it reaches.
    for (int i = 0; i < 3; ++i) {  // grill marks on the fillet
        cairo_move_to(cr, -26 + i * 22, 20);
        cairo_line_to(cr, -14 + i * 22, 8);
        StrokeLine(cr, Hex(0xB8733A), 3.0);
    }
    // Melted cheese across the top, running down in drips.
    cairo_move_to(cr, -28, -4);
    cairo_curve_to(cr, -22, -18, 16, -20, 30, -6);
    cairo_line_to(cr, 28, 2);
    cairo_curve_to(cr, 26, 6, 22, 6, 21, 2);
    cairo_curve_to(cr, 18, 12, 12, 12, 11, 4);
    cairo_curve_to(cr, 4, 2, -4, 2, -8, 4);
    cairo_curve_to(cr, -10, 16, -17, 16, -18, 4);
    cairo_curve_to(cr, -24, 4, -28, 2, -28, -4);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(kCheese));
    for (const auto& [x, y, a] : {std::tuple{-12.0, -10.0, 0.4}, {14.0, -12.0, -0.6}, {2.0, -4.0, 1.2}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        Ellipse(cr, 0, 0, 3.4, 1.8);
        // Restoring before the fill is fine because cairo does not save the path with the state:
        // the ellipse keeps its rotated shape while the next leaf starts from an unrotated origin.
        cairo_restore(cr);
        Fill(cr, Hex(0x4FA046));
    }
    Circle(cr, 36, 20, 7);
    DrawShape(cr, FoodPaint(Hex(0xF0504A)));
}

void Corndog(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, 0.6);
    // The stick starts at y 10, well inside the batter, which ends at y 31, so it comes out from
    // underneath without a visible join.
    RoundedRect(cr, -3.5, 10, 7, 40, 3);
    DrawShape(cr, FoodPaint(kStick));
    Capsule(cr, {0, -36}, 17, {0, 14}, 17);
    DrawShape(cr, FoodPaint(Hex(0xEDB45E)));
    cairo_move_to(cr, -8, -34);
    // Even steps go to x 8 and odd ones to -8, each 7 lower, so the mustard zigzags from y -34
    // down to 9.
    for (int i = 0; i < 6; ++i) cairo_line_to(cr, i % 2 ? -8 : 8, -26 + i * 7);
    StrokeOutlined(cr, kMustard, 3.2, 1.0);
    cairo_restore(cr);
}

// Drawn upright around its own origin, meat above and bone below, then placed by the transform.
// The bone is painted first so that the coating covers its upper end.
void Drumstick(cairo_t* cr, double x, double y, double angle, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    Capsule(cr, {0, 18}, 4.5, {0, 34}, 4.5);
    Circle(cr, -4.5, 36, 5);
    Circle(cr, 4.5, 36, 5);
    DrawShape(cr, FoodPaint(Hex(0xFFF8EC)));
    Polyline crumbs;
    // The points go round the meat with every other one pushed out by a tenth, which gives the
    // crumbly edge. The count must stay even or two equal bumps would meet at the seam. Below the
    // centre, where sin(a) is positive, the width shrinks from 18 towards 10 so the meat tapers to
    // the bone: point 7 lies at (0, 20).
    for (int i = 0; i < 28; ++i) {
        const double a = 2 * kPi * i / 28;
        const double bump = i % 2 ? 1.0 : 1.1;
        const double rx = std::sin(a) > 0 ? 18 - 8 * std::sin(a) : 22;
        crumbs.push_back({std::cos(a) * rx * bump, -8 + std::sin(a) * (std::sin(a) > 0 ? 28 : 24) * bump});
    }
    SmoothClosed(cr, crumbs);
    Paint fried = FoodPaint(kFried);
    fried.pattern = Pattern::Dots;
    fried.patternInk = Hex(0xFFD58E);
    fried.patternSize = 9;
    DrawShape(cr, fried);
    cairo_restore(cr);
}

void FrangoFrito(cairo_t* cr) {
    Drumstick(cr, -12, -4, -0.45, 1.05);
    Drumstick(cr, 14, 2, 0.5, 1.05);
    // The face goes on the second drumstick, which is painted over the first.
    FoodFace(cr, 10, -8, 0.8);
}

void BatataFrita(cairo_t* cr) {
    for (int i = 0; i < 9; ++i) {
        const double x = -26 + i * 6.5, lean = (i - 4) * 1.6;
        cairo_save(cr);
        cairo_translate(cr, x, 0);
        // The fries fan out from the middle one, which stands straight, to about 0.19 radians at
        // either end.
        cairo_rotate(cr, lean * 0.03);
        // The tops step through y -44, -37 and -30. The lower ends reach about y 6, behind the
        // box, whose front edge dips only to -5, so the box has to be drawn after them.
        RoundedRect(cr, -4, -44 + (i % 3) * 7, 8, 50, 2.5);
        DrawShape(cr, FoodPaint(i % 2 ? Hex(0xFFD85C) : Hex(0xFFE37E)));
        cairo_restore(cr);
    }
    cairo_move_to(cr, -34, -14);
    cairo_curve_to(cr, -14, -2, 14, -2, 34, -14);
    cairo_line_to(cr, 26, 44);
    cairo_line_to(cr, -26, 44);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(Hex(0xF0504A)));
    FoodFace(cr, 0, 20, 1.1);
}

void CachorroQuente(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -0.25);
    cairo_scale(cr, 0.9, 0.9);
    // The back half of the bun, the sausage and then the front half are stacked in this order so
    // that the sausage sits between them. It reaches x 53 against the bun's 48, so its ends stick
    // out.
    Capsule(cr, {-34, -4}, 14, {34, -4}, 14);
    DrawShape(cr, FoodPaint(kBun));
    Capsule(cr, {-44, 2}, 9, {44, 2}, 9);
    DrawShape(cr, FoodPaint(kSausage));
    cairo_move_to(cr, -40, 10);
    cairo_curve_to(cr, -40, 30, 40, 30, 40, 10);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(kBun));
    cairo_move_to(cr, -32, 0);
    // Each curve is one 8-unit wave, pulled up first and then down, and starts where the last one
    // ended. Eight of them run from x -32 to 32.
    for (int i = 0; i < 8; ++i) cairo_curve_to(cr, -30 + i * 8, -8, -26 + i * 8, 8, -24 + i * 8, 0);
    StrokeOutlined(cr, kMustard, 3.0, 0.9);
    cairo_restore(cr);
    // Drawn after the restore, so the face stays upright and at its own size on the tilted hot
    // dog.
    FoodFace(cr, 2, 18, 0.9);
}

void Pipoca(cairo_t* cr) {
    static constexpr Point kPops[] = {{-26, -22}, {-12, -30}, {4, -34},  {20, -28},  {30, -18},
                                      {-18, -14}, {0, -18},   {16, -14}, {-32, -10}, {8, -40}};
    for (Point p : kPops) {
        // The popcorn is painted before the bucket, which hides the lower parts and leaves a heap
        // above the rim.
        Cloud(cr, p.x, p.y, 20, 17);
        DrawShape(cr, FoodPaint(Hex(0xFFF6DC)));
    }
    cairo_move_to(cr, -34, -8);
    cairo_line_to(cr, 34, -8);
    cairo_line_to(cr, 24, 44);
    cairo_line_to(cr, -24, 44);
    cairo_close_path(cr);
    Paint bucket = FoodPaint(Hex(0xFFFFFF));
    bucket.gloss = false;
    DrawShape(cr, bucket);
    for (int i = 0; i < 3; ++i) {
        // t0 and b0 are the stripe's reference points at the top and bottom edge. The bottom step
        // is smaller, 19.2 against 26, so the stripes lean with the tapering bucket: the first
        // runs from x -30 to -18 above and from -21 to -12 below.
        const double t0 = -34 + i * 26, b0 = -24 + i * 19.2;
        cairo_move_to(cr, t0 + 4, -8);
        cairo_line_to(cr, t0 + 16, -8);
        cairo_line_to(cr, b0 + 12, 44);
        cairo_line_to(cr, b0 + 3, 44);
        cairo_close_path(cr);
        Fill(cr, kKetchup);
    }
    // The rim spans y -12 to -4 and hides the upper ends of the stripes at -8.
    RoundedRect(cr, -36, -12, 72, 8, 4);
    DrawShape(cr, FoodPaint(Hex(0xFFFFFF)));
}

void MiojoPronto(cairo_t* cr) {
    for (int i = 0; i < 2; ++i) {  // steam
        cairo_move_to(cr, -8 + i * 16, -20);
        cairo_curve_to(cr, -16 + i * 16, -30, 0 + i * 16, -34, -8 + i * 16, -46);
        StrokeLine(cr, Hex(0xC9B8E8), 3.0, 0.8);
    }
    Bowl(cr, -2, 44, 36, Hex(0xFF9EC0));
    Ellipse(cr, 0, -2, 44, 12);
    DrawShape(cr, FoodPaint(Hex(0xFFE9B0)));
    for (int row = 0; row < 3; ++row) {
        cairo_move_to(cr, -34 + row * 4, -6 + row * 4);
        for (int i = 0; i < 7; ++i) {
            // Each row of noodles starts 4 further right and 4 lower than the one before. The
            // curves rise and then dip once every 9.6 units, which makes the wave.
            const double x = -34 + row * 4 + i * 9.6;
            cairo_curve_to(cr, x + 2, -11 + row * 4, x + 6, -1 + row * 4, x + 9.6 - row * 1.2, -6 + row * 4);
        }
        StrokeLine(cr, Hex(0xF2B94E), 2.4);
    }
    Circle(cr, -18, -4, 8);
    DrawShape(cr, FoodPaint(Hex(0xFFFFFF)));
    Circle(cr, -18, -4, 4);
    Fill(cr, Hex(0xFFC23A));
    // The chopsticks come after the noodles and the egg, so they lie on top, and the second is the
    // first moved 7 to the right.
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, 10 + i * 7, -8);
        cairo_line_to(cr, 40 + i * 7, -44);
        StrokeOutlined(cr, Hex(0xD9A86C), 3.4, 1.0);
    }
    FoodFace(cr, 0, 18, 1.0);
}

void SalsichaNoPalito(cairo_t* cr) {
    RoundedRect(cr, -3.5, 14, 7, 34, 3);
    DrawShape(cr, FoodPaint(kStick));
    Capsule(cr, {0, -38}, 13, {0, 18}, 13);
    DrawShape(cr, FoodPaint(kSausage));
    cairo_move_to(cr, -7, -34);
    // The same kind of zigzag as on the corndog, but the sausage stands upright, so no transform
    // is needed.
    for (int i = 0; i < 7; ++i) cairo_line_to(cr, i % 2 ? -7 : 7, -28 + i * 6.5);
    StrokeOutlined(cr, kKetchup, 3.0, 0.9);
    Shine(cr, -8, -10, -9, -24, -7, -34, 2.5);
}

void Sanduiche(cairo_t* cr) {
    // A triangle cut, the fillings showing along its long edge.
    auto triangle = [cr](double dy) {
        cairo_move_to(cr, -40, 24 + dy);
        cairo_line_to(cr, -30, -38 + dy);
        cairo_line_to(cr, 40, 24 + dy);
        cairo_close_path(cr);
    };
    // The back slice is moved down by 10 and the front one up by 2, which puts their long edges at
    // y 34 and 22. The fillings are painted in between, so they show in that gap.
    triangle(10);
    DrawShape(cr, FoodPaint(Hex(0xF2C58E)));
    cairo_move_to(cr, -44, 30);
    for (int i = 0; i < 6; ++i) cairo_curve_to(cr, -38 + i * 15, 38, -34 + i * 15, 38, -29 + i * 15, 30);
    cairo_line_to(cr, 44, 24);
    cairo_line_to(cr, -44, 24);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(kLettuce));
    RoundedRect(cr, -42, 20, 84, 7, 3);
    DrawShape(cr, FoodPaint(Hex(0xFF9EAE)));
    RoundedRect(cr, -41, 16, 82, 6, 3);
    DrawShape(cr, FoodPaint(kCheese));
    triangle(-2);
    DrawShape(cr, FoodPaint(Hex(0xE6A865)));
    // A smaller triangle inside the front slice, leaving a band of the darker colour around it as
    // crust.
    cairo_move_to(cr, -35, 17);
    cairo_line_to(cr, -27.5, -30);
    cairo_line_to(cr, 29, 17);
    cairo_close_path(cr);
    Fill(cr, Hex(0xFFF6E4));
    FoodFace(cr, -16, 4, 0.9);
}

void Taco(cairo_t* cr) {
    // Seen from the side: the folded shell's back rim, the fillings heaped in
    // its opening, then the shell's round front.
    const Rgb shell = Hex(0xFFCF5C);
    Ellipse(cr, 0, -6, 44, 12);
    DrawShape(cr, FoodPaint(Darken(shell, 0.12)));
    for (int i = 0; i < 6; ++i) {
        // Every second lettuce cloud sits 3 lower, so the heap has an uneven top.
        Cloud(cr, -30 + i * 12, -14 + (i % 2) * 3, 22, 18);
        DrawShape(cr, FoodPaint(kLettuce));
    }
    for (int i = 0; i < 4; ++i) {
        Circle(cr, -21 + i * 14, -12 + (i % 2) * 4, 7);
        DrawShape(cr, FoodPaint(i % 2 ? kPatty : Hex(0xF0504A)));
    }
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, -26 + i * 10, -22 + (i % 2) * 4);
        cairo_line_to(cr, -22 + i * 10, -12 + (i % 2) * 4);
        StrokeOutlined(cr, kCheese, 2.4, 0.7);
    }
    cairo_move_to(cr, -46, -6);
    // This curve reaches down to y 39, and the next one brings the upper edge back with a slight
    // sag to -1.5. The front goes on last and hides the lower part of the fillings.
    cairo_curve_to(cr, -46, 54, 46, 54, 46, -6);
    cairo_curve_to(cr, 30, 0, -30, 0, -46, -6);
    cairo_close_path(cr);
    Paint front = FoodPaint(shell);
    front.pattern = Pattern::Dots;
    front.patternInk = Hex(0xFFE9A0);
    front.patternSize = 10;
    DrawShape(cr, front);
    FoodFace(cr, 0, 18, 1.0);
}

// To add a dish, write a function taking only the cairo context and list it here with its name,
// since CareDishes hands out just this table.
constexpr FoodPicture kDishes[] = {
    {"Hamburguer", Hamburguer},
    {"BigBurguer", BigBurguer},
    {"Tteokbokki", Tteokbokki},
    {"FrangoComQueijo", FrangoComQueijo},
    {"Corndog", Corndog},
    {"FrangoFrito", FrangoFrito},
    {"BatataFrita", BatataFrita},
    {"CachorroQuente", CachorroQuente},
    {"Pipoca", Pipoca},
    {"MiojoPronto", MiojoPronto},
    {"SalsichaNoPalito", SalsichaNoPalito},
    {"Sanduiche", Sanduiche},
    {"Taco", Taco},
};

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const FoodPicture> CareDishes() { return kDishes; }

}  // namespace artgen
