// The care mode's fruit and vegetables, as the grocer sells them.
#include <algorithm>
#include <cmath>

#include "care_food_kit.h"
#include "geometry.h"
#include "shapes.h"

namespace artgen {
namespace {

// Draws the leaf along the x axis of a turned frame, with its base at (x, y) and its tip the given
// length away along the angle. Since y grows downwards, a negative angle lifts a leaf that points
// right, as Laranja's -0.5 does.
void Leaf(cairo_t* cr, double x, double y, double length, double angle, Rgb colour = kLettuce) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.4, length * 0.8, -length * 0.35, length, 0);
    cairo_curve_to(cr, length * 0.8, length * 0.35, length * 0.3, length * 0.4, 0, 0);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(colour));
    cairo_move_to(cr, length * 0.1, 0);
    cairo_line_to(cr, length * 0.8, 0);
    StrokeLine(cr, Darken(colour, 0.25), 1.2);
    cairo_restore(cr);
}

// Runs from the base (x0, y0) to the tip (x1, y1). The curve leaves the base straight up and bends
// near the tip, where its control point sits 2 to the left and 4 below, so the tip should lie well
// above the base.
void Stem(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0, y0 - 4, x1 - 2, y1 + 4, x1, y1);
    StrokeOutlined(cr, Hex(0x9B6B4E), 3.2, 1.4);
}

void Batata(cairo_t* cr) {
    SmoothClosed(
        cr,
        {{-40, -6}, {-30, -26}, {-4, -30}, {22, -26}, {40, -12}, {42, 10}, {28, 26}, {0, 28}, {-28, 24}, {-42, 12}});
    DrawShape(cr, FoodPaint(Hex(0xDDAE72)));
    for (Point p : {Point{-22, -10}, Point{8, -16}, Point{24, 6}, Point{-8, 12}, Point{-28, 10}}) {
        cairo_move_to(cr, p.x - 3, p.y);
        cairo_curve_to(cr, p.x - 1, p.y + 2, p.x + 1, p.y + 2, p.x + 3, p.y);
        StrokeLine(cr, Hex(0x9B6B4E), 1.6);
    }
    FoodFace(cr, 4, 0, 0.9);
}

void Tomate(cairo_t* cr) {
    SmoothClosed(cr, {{0, -30}, {26, -32}, {42, -8}, {36, 24}, {0, 38}, {-36, 24}, {-42, -8}, {-26, -32}});
    DrawShape(cr, FoodPaint(Hex(0xF5564E)));
    Star(cr, 0, -30, 18, 6, 5, -kPi / 2);
    DrawShape(cr, FoodPaint(Hex(0x6DBA4A)));
    Stem(cr, 0, -32, 2, -42);
    Shine(cr, -30, -6, -30, -18, -20, -24);
}

void Salada(cairo_t* cr) {
    Cloud(cr, 0, 6, 80, 68);
    DrawShape(cr, FoodPaint(Hex(0x6CB84A)));
    Cloud(cr, 0, 0, 58, 52);
    DrawShape(cr, FoodPaint(Hex(0x9AD66B)));
    Cloud(cr, 0, -4, 38, 32);
    DrawShape(cr, FoodPaint(Hex(0xC8EE9A)));
    // The ribs use a + 0.8, so the angles drawn run from -1.6 to 1.6 and fan over the right side.
    // For a = -0.8 the rib goes from (20, 2) to (36, 4).
    for (double a : {-2.4, -1.6, -0.8, 0.0, 0.8}) {
        cairo_move_to(cr, std::cos(a + 0.8) * 20, 2 + std::sin(a + 0.8) * 16);
        cairo_line_to(cr, std::cos(a + 0.8) * 36, 4 + std::sin(a + 0.8) * 28);
        StrokeLine(cr, Hex(0xE8F8D0), 1.6, 0.9);
    }
}

void Milho(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, 0.5);
    Ellipse(cr, 0, -6, 18, 40);
    DrawShape(cr, FoodPaint(Hex(0xFFD84D)));
    for (int row = 0; row < 9; ++row)
        for (int col = -2; col <= 2; ++col) {
            const double y = -38 + row * 8.4;
            // Half the cob's width at this height, from the ellipse equation with 17 in place of
            // the full 18. In row 0, y is -38 and half is 10.2, so after the margin of 4 a kernel
            // fits only at x = 0. The max matters if rows are added: a tenth would sit at y 37.6,
            // past the cob's end at 34, and the root would be of a negative number.
            const double half = 17 * std::sqrt(std::max(0.0, 1 - std::pow((y + 6) / 40, 2)));
            const double x = col * 6.5 + (row % 2) * 3.2;
            if (std::fabs(x) > half - 4) continue;
            Ellipse(cr, x, y, 2.6, 3.2);
            Fill(cr, Hex(0xFFF3A8), 0.9);
        }
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 0, 44);
        cairo_curve_to(cr, s * 30, 30, s * 30, 0, s * 20, -20);
        cairo_curve_to(cr, s * 14, 4, s * 8, 24, 0, 44);
        cairo_close_path(cr);
        DrawShape(cr, FoodPaint(s < 0 ? Hex(0x7DC25A) : Hex(0x95D46E)));
    }
    // Undoing the tilt before the face is drawn keeps the face upright on the slanted cob.
    cairo_restore(cr);
    FoodFace(cr, -2, -6, 0.8);
}

void Uva(cairo_t* cr) {
    const Rgb grape = Hex(0xA77BDB);
    // Rows of four, three, two and one, listed from the top because later grapes overlap earlier
    // ones: neighbours in a row are about 16 apart but 22 across.
    static constexpr Point kGrapes[] = {{-24, -16}, {-8, -18}, {8, -18}, {24, -16}, {-16, -2},
                                        {0, -2},    {16, -2},  {-8, 13}, {8, 13},   {0, 28}};
    for (Point p : kGrapes) {
        Circle(cr, p.x, p.y, 11);
        Paint g = FoodPaint(grape);
        g.sheen = 0.45;
        DrawShape(cr, g);
    }
    Stem(cr, 0, -26, 4, -40);
    Leaf(cr, 4, -34, 26, -0.3, Hex(0x8CC466));
}

void Limao(cairo_t* cr) {
    const Rgb lime = Hex(0x8FD65A);
    Ellipse(cr, -10, -6, 32, 26);
    DrawShape(cr, FoodPaint(lime));
    // An angle of -2.6 points left and up, which puts the tip near (-49, -29), away from the cut
    // half.
    Leaf(cr, -34, -20, 18, -2.6);
    // A cut half in front.
    Circle(cr, 18, 16, 24);
    DrawShape(cr, FoodPaint(Hex(0x6FBE44)));
    Circle(cr, 18, 16, 19);
    Fill(cr, Hex(0xE6F8B8));
    // Eight segments of 45 degrees, each trimmed by 0.08 radians at both sides, which leaves pale
    // membranes 0.16 wide between them. Starting the path at the centre makes the arc close into a
    // wedge.
    for (int i = 0; i < 8; ++i) {
        const double a0 = i * kPi / 4 + 0.08, a1 = (i + 1) * kPi / 4 - 0.08;
        cairo_move_to(cr, 18, 16);
        cairo_arc(cr, 18, 16, 16, a0, a1);
        cairo_close_path(cr);
        Fill(cr, Hex(0xB8E876));
    }
    Circle(cr, 18, 16, 2.5);
    Fill(cr, Hex(0xF4FCE0));
}

void Laranja(cairo_t* cr) {
    Circle(cr, 0, 4, 38);
    DrawShape(cr, FoodPaint(Hex(0xFFA23A)));
    for (Point p : {Point{-18, 18}, Point{14, 24}, Point{22, -4}, Point{-4, 30}, Point{-26, 0}, Point{4, 10}})
        Circle(cr, p.x, p.y, 1.3);
    Fill(cr, Hex(0xE07E1E), 0.7);
    Leaf(cr, 2, -32, 24, -0.5);
    Stem(cr, 0, -32, 0, -38);
    FoodFace(cr, 0, 6, 1.0);
}

void Banana(cairo_t* cr) {
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, i * 8 - 4, i * 10 - 6);
        cairo_move_to(cr, -40, -20);
        cairo_curve_to(cr, -34, 24, 20, 38, 42, 8);
        cairo_curve_to(cr, 30, 16, -14, 18, -32, -22);
        cairo_close_path(cr);
        DrawShape(cr, FoodPaint(i ? Hex(0xFFE066) : Hex(0xFFD23F)));
        Circle(cr, 41, 8, 2.6);
        Fill(cr, Hex(0x8A5A3C));
        cairo_restore(cr);
    }
    // Placed after the restore, in the unshifted frame, so that one stalk caps the upper left end
    // of the pair.
    RoundedRect(cr, -46, -32, 12, 12, 4);
    DrawShape(cr, FoodPaint(Hex(0x9BB64A)));
}

void Abacate(cairo_t* cr) {
    SmoothClosed(cr, {{0, -42}, {18, -30}, {34, 8}, {22, 38}, {0, 44}, {-22, 38}, {-34, 8}, {-18, -30}});
    DrawShape(cr, FoodPaint(Hex(0x4F8A3A)));
    // The skin's eight points pulled inwards, which leaves a green rim around the flesh; if one
    // outline changes, the other has to follow.
    SmoothClosed(cr, {{0, -35}, {13, -25}, {27, 8}, {17, 32}, {0, 37}, {-17, 32}, {-27, 8}, {-13, -25}});
    Paint flesh = FoodPaint(Hex(0xD9EE8E));
    flesh.line = 0;
    DrawShape(cr, flesh);
    Circle(cr, 0, 12, 15);
    Paint stone = FoodPaint(Hex(0xA86A42));
    stone.sheen = 0.4;
    DrawShape(cr, stone);
    FoodFace(cr, 0, 12, 0.7);
}

void Maca(cairo_t* cr) {
    SmoothClosed(
        cr,
        {{0, -26}, {22, -36}, {40, -16}, {36, 18}, {16, 38}, {0, 34}, {-16, 38}, {-36, 18}, {-40, -16}, {-22, -36}});
    DrawShape(cr, FoodPaint(Hex(0xF2505E)));
    Stem(cr, 0, -24, 2, -40);
    Leaf(cr, 3, -34, 22, -0.4);
    Shine(cr, -28, 0, -30, -14, -20, -24);
}

void Pera(cairo_t* cr) {
    SmoothClosed(
        cr, {{0, -34}, {12, -28}, {16, -8}, {34, 14}, {28, 38}, {0, 44}, {-28, 38}, {-34, 14}, {-16, -8}, {-12, -28}});
    DrawShape(cr, FoodPaint(Hex(0xCDE16A)));
    Stem(cr, 0, -32, 2, -44);
    Leaf(cr, 3, -38, 20, -0.3);
    FoodFace(cr, 0, 18, 0.9);
}

void Morango(cairo_t* cr) {
    SmoothClosed(cr, {{-36, -20}, {0, -26}, {36, -20}, {28, 12}, {0, 42}, {-28, 12}}, 0.8);
    DrawShape(cr, FoodPaint(kStrawberry));
    for (int i = 0; i < 12; ++i) {
        // Three rows of four seeds. Row 1 shifts right by 6 - 2 = 4 and row 2 shifts left by 4, so
        // the rows stagger; seed 5 is row 1, column 1, at (-2, 6).
        const int row = i / 4;
        Ellipse(cr, -18 + (i % 4) * 12 + (row % 2) * 6 - row * 2, -6 + row * 12, 1.8, 2.8);
        Fill(cr, Hex(0xFFF3B0));
    }
    Star(cr, 0, -24, 22, 8, 6, -kPi / 2);
    DrawShape(cr, FoodPaint(Hex(0x6DBA4A)));
    Stem(cr, 0, -26, 0, -36);
}

void Melancia(cairo_t* cr) {
    // A wedge, rind down.
    cairo_move_to(cr, 0, -42);
    // Rind, pale layer and red flesh are nested wedges, painted from the outside in. Down the
    // middle the rind is about 8.5 thick at the bottom and the pale layer 4.5, so moving one curve
    // also changes the layer beside it.
    cairo_line_to(cr, 42, 18);
    cairo_curve_to(cr, 24, 40, -24, 40, -42, 18);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(Hex(0x5FAE48)));
    cairo_move_to(cr, 0, -38);
    cairo_line_to(cr, 36, 14);
    cairo_curve_to(cr, 20, 30, -20, 30, -36, 14);
    cairo_close_path(cr);
    Fill(cr, Hex(0xF4FCE0));
    cairo_move_to(cr, 0, -36);
    cairo_line_to(cr, 32, 11);
    cairo_curve_to(cr, 18, 25, -18, 25, -32, 11);
    cairo_close_path(cr);
    Paint red = FoodPaint(Hex(0xFF6B7A));
    red.line = 0;
    DrawShape(cr, red);
    for (Point p : {Point{0, -14}, Point{-10, 2}, Point{10, 2}, Point{-20, 12}, Point{0, 12}, Point{20, 12}}) {
        Drop(cr, p.x, p.y, 2.2);
        Fill(cr, kFoodInk);
    }
}

// Pairs each name with its drawer, so a new fruit needs a row here as well as its function.
constexpr FoodPicture kProduce[] = {
    {"Batata", Batata}, {"Tomate", Tomate},   {"Salada", Salada},     {"Milho", Milho},     {"Uva", Uva},
    {"Limao", Limao},   {"Laranja", Laranja}, {"Banana", Banana},     {"Abacate", Abacate}, {"Maca", Maca},
    {"Pera", Pera},     {"Morango", Morango}, {"Melancia", Melancia},
};

}  // namespace

// The span only points at kProduce, which lasts as long as the program, so a caller may keep it
// and has nothing to free.
std::span<const FoodPicture> CareProduce() { return kProduce; }

}  // namespace artgen
