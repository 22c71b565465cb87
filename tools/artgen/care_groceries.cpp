// The care mode's groceries: bread, dairy, meat and the store-cupboard staples.
#include <cmath>

#include "care_food_kit.h"
#include "geometry.h"
#include "rng.h"
#include "shapes.h"

namespace artgen {
namespace {

// A block seen from the front and a little from above right: front face at
// (x, y, w, h), the top and the side going back by `depth`.
void Block(cairo_t* cr, double x, double y, double w, double h, double depth, Rgb colour) {
    // The factors 0.8 and 0.6 make the receding edge exactly `depth` long: a depth of 20 goes 16
    // right and 12 up.
    const double dx = depth * 0.8, dy = -depth * 0.6;
    // The six-cornered silhouette is painted and outlined first in the base colour. The top and
    // side are then recoloured over it without outlines of their own, and what stays uncovered is
    // the front face.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + dx, y + dy);
    cairo_line_to(cr, x + w + dx, y + dy);
    cairo_line_to(cr, x + w + dx, y + h + dy);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    Paint all = FoodPaint(colour);
    all.gloss = false;
    DrawShape(cr, all);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + dx, y + dy);
    cairo_line_to(cr, x + w + dx, y + dy);
    cairo_line_to(cr, x + w, y);
    cairo_close_path(cr);
    Fill(cr, Lighten(colour, 0.45));
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x + w + dx, y + dy);
    cairo_line_to(cr, x + w + dx, y + h + dy);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    Fill(cr, Darken(colour, 0.1));
    // The front's right and top edges come last, because the two fills would otherwise cover half
    // of each line.
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    StrokeLine(cr, OutlineOf(colour), 1.4, 0.7);
}

void Pao(cairo_t* cr) {
    SmoothClosed(cr, {{-44, 20}, {-40, -14}, {-20, -30}, {10, -32}, {36, -20}, {44, 4}, {42, 22}, {0, 28}}, 0.8);
    DrawShape(cr, FoodPaint(kBun));
    // Three score marks start from x = -22, -2 and 18, each leaning to the right as it rises.
    for (int i = 0; i < 3; ++i) {
        const double x = -22 + i * 20;
        cairo_move_to(cr, x - 6, -8);
        cairo_curve_to(cr, x, -18, x + 4, -24, x + 10, -26);
        StrokeLine(cr, Hex(0xFFE3B8), 3.2);
    }
    FoodFace(cr, 0, 8, 0.9);
}

void Queijo(cairo_t* cr) {
    cairo_move_to(cr, -44, 2);
    cairo_line_to(cr, 30, -30);
    cairo_line_to(cr, 44, -6);
    cairo_line_to(cr, 44, 30);
    cairo_line_to(cr, -44, 30);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(kCheese));
    // The top face reuses three corners of the outlined wedge, so the lighter fill meets its edges
    // exactly.
    cairo_move_to(cr, -44, 2);
    cairo_line_to(cr, 30, -30);
    cairo_line_to(cr, 44, -6);
    cairo_close_path(cr);
    Fill(cr, Hex(0xFFEC9A));
    cairo_move_to(cr, -44, 2);
    cairo_line_to(cr, 44, -6);
    StrokeLine(cr, OutlineOf(kCheese), 1.4, 0.8);
    for (Point p : {Point{-24, 14}, Point{2, 8}, Point{24, 18}, Point{-6, 22}, Point{34, 2}, Point{16, -12}}) {
        // A hole with a negative y lies on the top face and is drawn smaller and flatter, as seen
        // at a slant. Of these six, that is the one at (16, -12); the rest are on the front.
        Ellipse(cr, p.x, p.y, p.y < 0 ? 4 : 5.5, p.y < 0 ? 2.4 : 4.5);
        Fill(cr, Hex(0xE9AE2E));
    }
}

void Leite(cairo_t* cr) {
    const Rgb side = Hex(0x8EC5F2);
    // Gable top, then the front and side faces.
    cairo_move_to(cr, -26, -20);
    cairo_line_to(cr, -14, -40);
    cairo_line_to(cr, 26, -40);
    cairo_line_to(cr, 36, -24);
    cairo_line_to(cr, 36, 34);
    cairo_line_to(cr, 20, 44);
    cairo_line_to(cr, -26, 44);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(Hex(0xFFFFFF)));
    // The side and gable are recoloured over the white carton using its own corners. Changing a
    // corner in the silhouette means changing it here too.
    cairo_move_to(cr, 20, -20);
    cairo_line_to(cr, 36, -24);
    cairo_line_to(cr, 36, 34);
    cairo_line_to(cr, 20, 44);
    cairo_close_path(cr);
    Fill(cr, side);
    cairo_move_to(cr, -26, -20);
    cairo_line_to(cr, -14, -40);
    cairo_line_to(cr, 26, -40);
    cairo_line_to(cr, 20, -20);
    cairo_close_path(cr);
    Fill(cr, Hex(0xDDEEFF));
    RoundedRect(cr, -18, -46, 38, 7, 2);
    DrawShape(cr, FoodPaint(Hex(0xFFFFFF)));
    // The band ends at x = 20, the corner between front and side, so it joins the side face in the
    // same blue.
    RoundedRect(cr, -26, 20, 46, 24, 0);
    Fill(cr, side);
    Drop(cr, -3, 0, 9);
    DrawShape(cr, FoodPaint(Hex(0xFFFFFF)));
    // The corner line is stroked after the fills and the band, which would otherwise hide half of
    // it.
    cairo_move_to(cr, 20, -20);
    cairo_line_to(cr, 20, 44);
    StrokeLine(cr, Hex(0x5E7FA8), 1.4, 0.7);
}

void Manteiga(cairo_t* cr) {
    RoundedRect(cr, -46, 10, 92, 22, 11);
    DrawShape(cr, FoodPaint(Hex(0xBFE3F2)));
    // The block's base is at y = 20, inside the dish that spans 10 to 32. Being drawn second, it
    // appears to sit in the dish.
    Block(cr, -34, -8, 54, 28, 20, Hex(0xFFE27A));
    FoodFace(cr, -7, 5, 0.9);
}

// Adds an egg to the path without painting it. The height splits 0.55 above y and 0.45 below, so
// 56 gives 30.8 and 25.2. The curves stay inside their control points, so a w of 40 reaches only
// about 16 to each side.
void Egg(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y - h * 0.55);
    cairo_curve_to(cr, x + w * 0.55, y - h * 0.55, x + w * 0.5, y + h * 0.45, x, y + h * 0.45);
    cairo_curve_to(cr, x - w * 0.5, y + h * 0.45, x - w * 0.55, y - h * 0.55, x, y - h * 0.55);
    cairo_close_path(cr);
}

void Ovos(cairo_t* cr) {
    static constexpr Point kEggs[] = {{-20, -8}, {20, -8}, {0, 12}};
    // The third egg is lower and painted last, so it overlaps the two behind it, and the face
    // afterwards falls on it.
    for (int i = 0; i < 3; ++i) {
        Egg(cr, kEggs[i].x, kEggs[i].y, 40, 56);
        DrawShape(cr, FoodPaint(i == 1 ? Hex(0xF5D6B8) : Hex(0xFFF8EC)));
    }
    FoodFace(cr, 0, 18, 0.9);
}

void Oleo(cairo_t* cr) {
    const Rgb oil = Hex(0xFFD23F);
    cairo_move_to(cr, -8, -34);
    cairo_line_to(cr, 8, -34);
    cairo_curve_to(cr, 8, -24, 24, -20, 24, -6);
    cairo_line_to(cr, 24, 38);
    cairo_curve_to(cr, 24, 44, -24, 44, -24, 38);
    cairo_line_to(cr, -24, -6);
    cairo_curve_to(cr, -24, -20, -8, -24, -8, -34);
    cairo_close_path(cr);
    Paint bottle = FoodPaint(oil);
    bottle.sheen = 0.45;
    DrawShape(cr, bottle);
    RoundedRect(cr, -10, -46, 20, 13, 4);
    DrawShape(cr, FoodPaint(Hex(0xF26D5B)));
    RoundedRect(cr, -24, 4, 48, 26, 3);
    Fill(cr, Hex(0xFFFFFF), 0.9);
    Drop(cr, 0, 18, 6);
    DrawShape(cr, FoodPaint(Hex(0xFFB52E)));
    // The shine comes after the label because it runs from y = 34 up to -10, straight across it.
    Shine(cr, -17, 34, -18, 0, -15, -10, 3.5);
}

void Macarrao(cairo_t* cr) {
    const Rgb pasta = Hex(0xFFD985);
    for (int i = 0; i < 11; ++i) {
        // Here t runs from -1 to 1, and the 5.0 keeps the division from truncating to whole
        // numbers. For i = 8, t is 0.6: the strand passes the waist at x = 7.2 and fans out to
        // 15.6 at the top and 14.4 at the bottom.
        const double t = (i - 5) / 5.0;
        cairo_move_to(cr, t * 12, 4);
        cairo_line_to(cr, t * 26, -44);
        cairo_move_to(cr, t * 12, 4);
        cairo_line_to(cr, t * 24, 44);
        StrokeOutlined(cr, pasta, 3.2, 0.9);
    }
    // The band covers y from -6 to 12, hiding the kink where the upper and lower halves of the
    // strands meet at y = 4.
    RoundedRect(cr, -18, -6, 36, 18, 6);
    DrawShape(cr, FoodPaint(Hex(0xF2657E)));
    Circle(cr, 0, 3, 4);
    Fill(cr, Hex(0xFFFFFF), 0.9);
}

void Carne(cairo_t* cr) {
    SmoothClosed(cr, {{-40, -10}, {-22, -32}, {12, -30}, {40, -12}, {38, 18}, {10, 32}, {-26, 28}, {-42, 10}});
    DrawShape(cr, FoodPaint(Hex(0xFFF0E8)));
    SmoothClosed(cr, {{-34, -8}, {-20, -26}, {10, -24}, {33, -10}, {31, 14}, {8, 25}, {-22, 22}, {-35, 8}});
    Paint meat = FoodPaint(Hex(0xE8505E));
    // With no line of its own, the red meat leaves the pale shape beneath showing as a plain rim
    // of fat.
    meat.line = 0;
    DrawShape(cr, meat);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -20 + i * 4, -14 + i * 12);
        // Each vein starts 4 further right and ends 4 further left than the one above, so the
        // spans narrow from 40 to 32 to 24 along with the steak.
        cairo_curve_to(cr, -6 + i * 4, -20 + i * 12, 6 + i * 4, -8 + i * 12, 20 - i * 4, -14 + i * 12);
        StrokeLine(cr, Hex(0xFFC2C8), 2.2);
    }
    Circle(cr, 22, -2, 7);
    DrawShape(cr, FoodPaint(Hex(0xFFF8EC)));
}

void Acucar(cairo_t* cr) {
    // Paint order matters, because each cube's side goes back to the right. The second cube covers
    // part of the first one's side, and the third, whose base is at y = 4, rests on the top faces
    // of both.
    Block(cr, -40, 6, 34, 32, 22, Hex(0xF6F2FF));
    Block(cr, -4, 6, 34, 32, 22, Hex(0xF6F2FF));
    Block(cr, -22, -28, 34, 32, 22, Hex(0xF6F2FF));
    for (Point p : {Point{-32, -30}, Point{32, -12}, Point{36, 22}}) {
        Sparkle(cr, p.x, p.y, 9);
        Fill(cr, Hex(0xFFD56B));
    }
    FoodFace(cr, -5, -10, 0.75);
}

void Farinha(cairo_t* cr) {
    const Rgb sack = Hex(0xF4E6CC);
    SmoothClosed(cr, {{-24, -26}, {24, -26}, {36, 10}, {34, 40}, {-34, 40}, {-36, 10}}, 0.6);
    DrawShape(cr, FoodPaint(sack));
    // The gathered neck, tied with string.
    SmoothClosed(cr, {{-16, -28}, {-22, -44}, {-6, -38}, {6, -44}, {22, -44}, {16, -28}}, 0.5);
    DrawShape(cr, FoodPaint(sack));
    // The string spans y from -32 to -25, covering the join between the neck's base at -28 and the
    // sack's top at -26.
    RoundedRect(cr, -20, -32, 40, 7, 3);
    DrawShape(cr, FoodPaint(Hex(0xD9A86C)));
    // A wheat ear on the front.
    cairo_move_to(cr, 0, 30);
    cairo_line_to(cr, 0, -8);
    StrokeLine(cr, Hex(0xC99A4E), 2.4);
    for (int i = 0; i < 4; ++i)
        for (int s : {-1, 1}) {
            // Points are transformed as they enter the path, and the path is not part of the saved
            // state. The tilted grain therefore survives the restore, and DrawShape paints it in
            // the box's own axes.
            cairo_save(cr);
            cairo_translate(cr, s * 4, 20 - i * 9);
            cairo_rotate(cr, s * 0.5);
            Ellipse(cr, 0, 0, 3.2, 6);
            cairo_restore(cr);
            DrawShape(cr, Plain(Hex(0xF2C55E), 1.0));
        }
    Ellipse(cr, 0, -12, 3, 6);
    DrawShape(cr, Plain(Hex(0xF2C55E), 1.0));
}

void Sal(cairo_t* cr) {
    RoundedRect(cr, -22, -18, 44, 60, 14);
    Paint glass = FoodPaint(Hex(0xEAF4FB));
    glass.sheen = 0.5;
    DrawShape(cr, glass);
    // The salt is inset 4 units at the sides and starts 18 below the top of the glass, so the
    // shaker looks partly filled.
    RoundedRect(cr, -18, 0, 36, 38, 10);
    Fill(cr, Hex(0xFFFFFF));
    cairo_move_to(cr, -24, -18);
    // The control points are at -46 but the curve peaks at -39, which still leaves room for the
    // highest hole at -34.
    cairo_curve_to(cr, -24, -46, 24, -46, 24, -18);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(Hex(0xC9C4DA)));
    for (Point p : {Point{-8, -30}, Point{0, -34}, Point{8, -30}, Point{-4, -24}, Point{4, -24}}) {
        Circle(cr, p.x, p.y, 1.6);
        Fill(cr, Hex(0x6E6284));
    }
    for (Point p : {Point{32, -40}, Point{38, -30}, Point{30, -24}}) {
        RoundedRect(cr, p.x, p.y, 3.4, 3.4, 0.8);
        Fill(cr, Hex(0xB9A3C4));
    }
    FoodFace(cr, 0, 18, 0.85);
}

void HamburguerMeat(cairo_t* cr) {
    Ellipse(cr, 0, 22, 46, 14);
    DrawShape(cr, FoodPaint(Hex(0xFFFFFF)));
    Ellipse(cr, 0, 6, 40, 18);
    DrawShape(cr, FoodPaint(Hex(0xE0707A)));
    // The same ellipse is repeated 8 units higher in a lighter pink, leaving the darker one
    // visible as the patty's thick edge.
    Ellipse(cr, 0, -2, 40, 18);
    DrawShape(cr, FoodPaint(Hex(0xF28C92)));
    // The seed comes from a fixed text, so the specks do not depend on the run. Each speck draws
    // its angle, distance and size in that order; an extra draw would move the specks that follow.
    Rng rng(HashText("HamburguerMeat"));
    for (int i = 0; i < 22; ++i) {
        // The square root spreads specks evenly over the area. A draw of 0.25 gives r = 0.5, so a
        // quarter of them fall within half the radius, which is a quarter of the surface. Without
        // it they would crowd the middle.
        const double a = rng.Range(0, 2 * kPi), r = std::sqrt(rng.Uniform());
        Circle(cr, std::cos(a) * 32 * r, -2 + std::sin(a) * 13 * r, rng.Range(1.2, 2.4));
        Fill(cr, i % 2 ? Hex(0xFFD2D6) : Hex(0xC9525E), 0.85);
    }
}

void Chocolate(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -0.35);
    RoundedRect(cr, -24, -42, 48, 70, 5);
    DrawShape(cr, FoodPaint(kChocolate));
    // The squares start at x = -19 and 1, and at y = -37, -17 and 3. The wrapper painted
    // afterwards hides the last row.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            RoundedRect(cr, -19 + col * 20, -37 + row * 20, 18, 18, 3);
            Paint piece = FoodPaint(Hex(0x9E6A50));
            piece.line = 0;
            piece.gloss = false;
            DrawShape(cr, piece);
        }
    // The wrapper, torn open across the middle, with the foil peeking out.
    cairo_move_to(cr, -28, 2);
    // Nine points 7 apart run from x = -28 to 28, alternating between y = 2 and -4 to form the
    // torn edge.
    for (int i = 0; i <= 8; ++i) cairo_line_to(cr, -28 + i * 7, i % 2 ? -4 : 2);
    cairo_line_to(cr, 28, 46);
    cairo_line_to(cr, -28, 46);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(Hex(0xD9D4E6)));
    cairo_move_to(cr, -28, 8);
    // The paper repeats the foil's zigzag 8 units lower, so a strip of foil stays visible above
    // it.
    for (int i = 0; i <= 8; ++i) cairo_line_to(cr, -28 + i * 7, i % 2 ? 4 : 10);
    cairo_line_to(cr, 28, 46);
    cairo_line_to(cr, -28, 46);
    cairo_close_path(cr);
    DrawShape(cr, FoodPaint(Hex(0xF2657E)));
    Heart(cr, 0, 28, 18);
    DrawShape(cr, FoodPaint(Hex(0xFFF0F4)));
    cairo_restore(cr);
}

void Creme(cairo_t* cr) {
    cairo_move_to(cr, -34, -2);
    cairo_line_to(cr, 34, -2);
    cairo_line_to(cr, 28, 40);
    cairo_line_to(cr, -28, 40);
    cairo_close_path(cr);
    Paint tub = FoodPaint(Hex(0xA9D8F5));
    tub.pattern = Pattern::Dots;
    tub.patternSize = 12;
    DrawShape(cr, tub);
    // A soft swirl of cream piled over the rim.
    Cloud(cr, 0, -6, 76, 26);
    DrawShape(cr, FoodPaint(Hex(0xFFFDF7)));
    Cloud(cr, 0, -20, 52, 22);
    DrawShape(cr, FoodPaint(Hex(0xFFFDF7)));
    SmoothClosed(cr, {{-12, -28}, {0, -46}, {12, -28}}, 0.7);
    DrawShape(cr, FoodPaint(Hex(0xFFFDF7)));
    // The rim is drawn after the three layers of cream and crosses their lower part, so the cream
    // seems to rise from inside the tub.
    RoundedRect(cr, -36, -4, 72, 8, 4);
    DrawShape(cr, FoodPaint(Hex(0x8EC5F2)));
    FoodFace(cr, 0, 20, 0.9);
}

void Salsicha(cairo_t* cr) {
    // Three plump links side by side, their tied ends showing.
    for (int i = 0; i < 3; ++i) {
        // The links lie at y = -22, 3 and 28, each 4 units further right than the last. The face
        // at the end belongs to the bottom one.
        const double y = -22 + i * 25, x = (i - 1) * 4;
        // The tied ends go down before the link, so its body covers their inner sides.
        for (int s : {-1, 1}) {
            Circle(cr, x + s * 34, y - 5, 3.6);
            DrawShape(cr, FoodPaint(Hex(0xD65E48)));
        }
        cairo_move_to(cr, x - 32, y - 4);
        cairo_curve_to(cr, x - 16, y + 8, x + 16, y + 8, x + 32, y - 4);
        // The sausage is a curve stroked 18 wide rather than a filled outline, so bending it means
        // moving these control points.
        StrokeOutlined(cr, kSausage, 18, kFoodLine);
        cairo_move_to(cr, x - 18, y - 3);
        cairo_curve_to(cr, x - 9, y + 1, x, y + 1, x + 6, y);
        StrokeLine(cr, Hex(0xFFFFFF), 2.4, 0.7);
    }
    FoodFace(cr, 0, 28, 0.8);
}

void Agua(cairo_t* cr) {
    const Rgb water = Hex(0xBFE6FB);
    cairo_move_to(cr, -8, -36);
    cairo_line_to(cr, 8, -36);
    cairo_curve_to(cr, 8, -26, 22, -24, 22, -12);
    cairo_line_to(cr, 22, 38);
    cairo_curve_to(cr, 22, 44, -22, 44, -22, 38);
    cairo_line_to(cr, -22, -12);
    cairo_curve_to(cr, -22, -24, -8, -26, -8, -36);
    cairo_close_path(cr);
    Paint bottle = FoodPaint(water);
    bottle.sheen = 0.5;
    DrawShape(cr, bottle);
    // The two ribs sit above and below the label, which spans y from 4 to 24.
    for (double y : {-6.0, 32.0}) {
        cairo_move_to(cr, -21, y);
        cairo_line_to(cr, 21, y);
        StrokeLine(cr, Hex(0x8EC5F2), 2.0);
    }
    RoundedRect(cr, -22, 4, 44, 20, 2);
    Fill(cr, Hex(0x5FB0E8));
    cairo_move_to(cr, -18, 14);
    // Each curve starts where the last one ended, 9 further along, so four of them take the wave
    // from -18 to 18, leaving 4 units free at either end of the label. Control points at 8 and
    // then 20 make it rise and dip around 14.
    for (int i = 0; i < 4; ++i) cairo_curve_to(cr, -14 + i * 9, 8, -10 + i * 9, 20, -9 + i * 9, 14);
    StrokeLine(cr, Hex(0xFFFFFF), 2.0);
    RoundedRect(cr, -10, -48, 20, 13, 4);
    DrawShape(cr, FoodPaint(Hex(0x4FA0E0)));
    Shine(cr, -15, 34, -16, 0, -14, -12, 3.5);
}

void Frango(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -0.7);
    // The shaft and the two knobs share one path and are painted together. The meat follows and
    // covers the shaft's upper end.
    Capsule(cr, {0, 30}, 5, {0, 44}, 5);
    Circle(cr, -5, 46, 5.5);
    Circle(cr, 5, 46, 5.5);
    DrawShape(cr, FoodPaint(Hex(0xFFF8EC)));
    SmoothClosed(cr, {{0, -42}, {24, -30}, {26, -4}, {10, 24}, {5, 32}, {-5, 32}, {-10, 24}, {-26, -4}, {-24, -30}});
    DrawShape(cr, FoodPaint(Hex(0xF9C2B4)));
    cairo_restore(cr);
    // The face is drawn after the restore so that it stays upright while the drumstick leans.
    FoodFace(cr, 8, -12, 0.9);
}

void Miojo(cairo_t* cr) {
    SmoothClosed(cr, {{-42, -34}, {0, -38}, {42, -34}, {44, 0}, {42, 34}, {0, 38}, {-42, 34}, {-44, 0}}, 0.5);
    DrawShape(cr, FoodPaint(Hex(0xFF9A4A)));
    for (int s : {-1, 1}) {  // crimped seals at the ends
        // Seven ticks, 11.3 apart, run from x = -34 to 33.8. The sign s puts one row at the top
        // edge and one at the bottom.
        for (int i = 0; i < 7; ++i) {
            cairo_move_to(cr, -34 + i * 11.3, s * 31);
            cairo_line_to(cr, -34 + i * 11.3, s * 37);
        }
        StrokeLine(cr, Hex(0xD46A24), 1.6);
    }
    RoundedRect(cr, -28, -20, 56, 36, 12);
    DrawShape(cr, FoodPaint(Hex(0xFFF4D6)));
    // Each noodle is six joined waves of 7.5 units, from x = -22 to 23, inside the window's -28 to
    // 28. The rows at y = -12, -5, 2 and 9 likewise fit its height.
    for (int row = 0; row < 4; ++row) {
        cairo_move_to(cr, -22, -12 + row * 7);
        for (int i = 0; i < 6; ++i)
            cairo_curve_to(cr, -20 + i * 7.5, -16 + row * 7, -17 + i * 7.5, -8 + row * 7, -14.5 + i * 7.5,
                           -12 + row * 7);
        StrokeLine(cr, Hex(0xF2B94E), 2.2);
    }
    SoftStar(cr, 30, -26, 12, 6, 5);
    DrawShape(cr, FoodPaint(Hex(0xFFE066)));
}

// Each name is both the lookup key and the sprite's file name, so renaming an entry moves its
// picture. DrawCareFood stops at the first match, so a name repeated in a later family would never
// be drawn.
constexpr FoodPicture kGroceries[] = {
    {"Pao", Pao},
    {"Queijo", Queijo},
    {"Leite", Leite},
    {"Manteiga", Manteiga},
    {"Ovos", Ovos},
    {"Oleo", Oleo},
    {"Macarrao", Macarrao},
    {"Carne", Carne},
    {"Acucar", Acucar},
    {"Farinha", Farinha},
    {"Sal", Sal},
    {"HamburguerMeat", HamburguerMeat},
    {"Chocolate", Chocolate},
    {"Creme", Creme},
    {"Salsicha", Salsicha},
    {"Agua", Agua},
    {"Frango", Frango},
    {"Miojo", Miojo},
};

}  // namespace

// The span only views the table, which lives as long as the program, so callers may keep it and
// have nothing to free.
std::span<const FoodPicture> CareGroceries() { return kGroceries; }

}  // namespace artgen
