// Food props: sweets, fruit and snacks, each number its own dish or flavour.
#include <cmath>
#include <string>

#include "look.h"
#include "paint.h"
#include "props.h"
#include "shapes.h"

namespace artgen {
namespace {

// Line widths scale with the box. At 2.304 pixels per unit, kPropLine comes out near 4 pixels,
// while Plain's default of 3.5 would be about 8.
Paint P(Rgb c) { return Plain(c, kPropLine); }

constexpr Rgb kCream = Hex(0xFFF6E4);
constexpr Rgb kDough = Hex(0xF2C58E);
constexpr Rgb kChoc = Hex(0x9B6B4E);
constexpr Rgb kLeaf = Hex(0x8CC466);

// Scatters short strokes over a rectangle. The generator is taken by reference, so the caller's
// sequence moves on by three draws per sprinkle.
void Sprinkles(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int count) {
    static constexpr Rgb kColours[] = {Hex(0xFFFFFF), Hex(0xFF8FB1), Hex(0x8FD3F4), Hex(0xFFE070), Hex(0xA9E4B8)};
    for (int i = 0; i < count; ++i) {
        // The declarations run left to right, so x, y and the angle take their draws in a fixed
        // order. Half a turn is enough, because a stroke turned by kPi looks the same.
        const double x = rng.Range(x0, x1), y = rng.Range(y0, y1), a = rng.Range(0, kPi);
        // (x, y) is the middle of the stroke: 2.4 to each side makes 4.8 units, and the round caps
        // add 0.9 at each end.
        cairo_move_to(cr, x - std::cos(a) * 2.4, y - std::sin(a) * 2.4);
        cairo_line_to(cr, x + std::cos(a) * 2.4, y + std::sin(a) * 2.4);
        // Stroking inside the loop clears the path, which lets each sprinkle have its own colour.
        StrokeLine(cr, kColours[i % 5], 1.8);
    }
}

// (x, y) is the point midway between the eyes. All offsets, radii and the mouth's width scale with
// s, and the cheeks reach 12.4 * s to either side.
void Face(cairo_t* cr, double x, double y, double s) {  // a tiny kawaii face
    Circle(cr, x - 6 * s, y, 1.8 * s);
    Circle(cr, x + 6 * s, y, 1.8 * s);
    SetColour(cr, Hex(0x4B2B45));
    cairo_fill(cr);
    cairo_move_to(cr, x - 2.5 * s, y + 2.5 * s);
    cairo_curve_to(cr, x - 1 * s, y + 4.5 * s, x + 1 * s, y + 4.5 * s, x + 2.5 * s, y + 2.5 * s);
    StrokeLine(cr, Hex(0x4B2B45), 1.2 * s);
    Circle(cr, x - 10 * s, y + 4 * s, 2.4 * s);
    Circle(cr, x + 10 * s, y + 4 * s, 2.4 * s);
    // The cheeks are translucent, so the colour of the dish shows through them.
    SetColour(cr, Hex(0xFF8FAB), 0.6);
    cairo_fill(cr);
}

}  // namespace

// Leaves a cairo_save open for the caller to close. Being declared in props.h, it sits outside the
// unnamed namespace.
void EnterBox(cairo_t* cr, double cx, double cy, double size) {
    cairo_save(cr);
    // Moving before scaling keeps cx and cy in the caller's units. A point at x = 50 in the box
    // then lands at cx + size / 2.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100.0, size / 100.0);
}

// Draws one dish in box units, from back to front: each part is a path that DrawShape, StrokeLine
// or a plain fill uses up before the next begins. The number picks the dish, the look supplies
// palette and random values, and numbers above kFoodTypes add a face at the end.
void DrawFood(cairo_t* cr, int number, double cx, double cy, double size) {
    const Look look = LookFor("prop/Food", number, kFoodTypes);
    // Copied out of the const look, because drawing random values changes the generator.
    Rng rng = look.rng;
    const Palette& pal = look.palette;
    // Numbers count from 1: 3 and 21 both give type 2, the cone, and 21 is above 18, so it also
    // gets the face.
    const int type = (number - 1) % kFoodTypes;
    const bool face = number > kFoodTypes;  // the second round of dishes smiles
    EnterBox(cr, cx, cy, size);
    switch (type) {
        case 0: {  // cake slice
            SmoothClosed(cr, {{-38, 10}, {30, -18}, {38, -10}, {38, 30}, {-38, 34}}, 0.2);
            DrawShape(cr, P(kCream));
            // A plain fill gives a flat band without the outline and gradient that DrawShape would
            // add.
            RoundedRect(cr, -38, 4, 76, 8, 3);
            SetColour(cr, pal.main);
            cairo_fill(cr);
            SmoothClosed(cr, {{-40, 10}, {30, -20}, {40, -12}, {40, -4}, {-40, 14}}, 0.3);
            DrawShape(cr, P(pal.main));
            Heart(cr, 28, -28, 18);
            DrawShape(cr, P(Hex(0xFF6F8E)));
            break;
        }
        case 1: {  // donut
            Circle(cr, 0, 0, 40);
            DrawShape(cr, P(kDough));
            Flower(cr, 0, 0, 36, 9);
            DrawShape(cr, P(pal.main));
            Sprinkles(cr, rng, -26, -26, 26, 26, 14);
            // The hole comes after icing and sprinkles, so sprinkles that fell in the middle are
            // removed with it.
            Circle(cr, 0, 0, 11);
            SetColour(cr, Hex(0xFFFFFF));
            // CLEAR erases instead of painting, so the white set above has no effect and the hole
            // turns transparent on a surface with alpha. OVER must come back before the rim is
            // drawn, or the rim would erase as well.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            // The fill used up the circle, so it is built again for the rim. The rim straddles the
            // edge with 1.7 units on each side.
            Circle(cr, 0, 0, 11);
            StrokeLine(cr, OutlineOf(kDough), kPropLine * 2);
            break;
        }
        case 2: {  // ice cream cone
            cairo_move_to(cr, -20, -4);
            cairo_line_to(cr, 0, 44);
            cairo_line_to(cr, 20, -4);
            cairo_close_path(cr);
            Paint cone = P(kDough);
            cone.pattern = Pattern::Checks;
            cone.patternInk = Darken(kDough, 0.2);
            // Pattern sizes are box units too: 9 is about 21 pixels in a 230.4 pixel box, where
            // the default of 24 would be about 55.
            cone.patternSize = 9;
            DrawShape(cr, cone);
            // The scoops follow the cone and go upwards, so each one covers the top of the part
            // below it.
            Circle(cr, 0, -14, 22);
            DrawShape(cr, P(pal.main));
            Circle(cr, 0, -32, 16);
            DrawShape(cr, P(pal.accent));
            Circle(cr, 4, -48, 6);
            DrawShape(cr, P(Hex(0xF2657E)));
            break;
        }
        case 3: {  // apple
            Heart(cr, 0, 6, 84);
            DrawShape(cr, P(number % 2 ? Hex(0xFF7F8E) : Hex(0xB5DE7A)));
            cairo_move_to(cr, 0, -20);
            cairo_line_to(cr, 2, -34);
            StrokeLine(cr, kChoc, 3.5);
            Ellipse(cr, 12, -30, 10, 5);
            DrawShape(cr, P(kLeaf));
            break;
        }
        case 4: {  // strawberry
            SmoothClosed(cr, {{-32, -16}, {32, -16}, {22, 18}, {0, 40}, {-22, 18}}, 0.8);
            DrawShape(cr, P(Hex(0xFF6F86)));
            for (int i = 0; i < 9; ++i) {
                // Nine seeds in three rows of three, the middle row moved 6 to the right: i = 4 is
                // column 1 of row 1 and lands at (6, 9).
                Ellipse(cr, -16 + (i % 3) * 16 + (i / 3 % 2) * 6, -4 + (i / 3) * 13, 1.8, 2.8);
                SetColour(cr, Hex(0xFFF3B0));
                cairo_fill(cr);
            }
            Star(cr, 0, -20, 20, 8, 5);
            DrawShape(cr, P(kLeaf));
            break;
        }
        case 5: {  // burger
            Ellipse(cr, 0, -14, 40, 24);
            DrawShape(cr, P(kDough));
            // The layers go from the top down, each over the one before: the green layer ends at y
            // 8 and the patty starts at 6, hiding its lower edge.
            RoundedRect(cr, -42, 0, 84, 8, 4);
            DrawShape(cr, P(kLeaf));
            RoundedRect(cr, -40, 6, 80, 12, 6);
            DrawShape(cr, P(Hex(0x9B5E48)));
            RoundedRect(cr, -38, 18, 76, 14, 7);
            DrawShape(cr, P(kDough));
            for (int i = 0; i < 5; ++i) {
                Ellipse(cr, -20 + i * 10, -24 + (i % 2) * 5, 1.8, 1.1);
                SetColour(cr, Hex(0xFFF6E4));
                cairo_fill(cr);
            }
            break;
        }
        case 6: {  // cupcake
            cairo_move_to(cr, -28, 4);
            cairo_line_to(cr, -20, 40);
            cairo_line_to(cr, 20, 40);
            cairo_line_to(cr, 28, 4);
            cairo_close_path(cr);
            Paint wrap = P(pal.accent);
            wrap.pattern = Pattern::Stripes;
            wrap.patternSize = 8;
            DrawShape(cr, wrap);
            Cloud(cr, 0, -10, 66, 40);
            DrawShape(cr, P(pal.main));
            Circle(cr, 0, -32, 8);
            DrawShape(cr, P(Hex(0xF2657E)));
            break;
        }
        case 7: {  // bubble tea
            SmoothClosed(cr, {{-26, -24}, {26, -24}, {20, 42}, {-20, 42}}, 0.15);
            DrawShape(cr, P(Lighten(pal.main, 0.2)));
            for (int i = 0; i < 7; ++i) {
                // The first four pearls lie at y 30 and the other three at 22, so i = 5 lands at
                // (-4, 22).
                Circle(cr, -12 + (i % 4) * 8, 30 - (i / 4) * 8, 3.5);
                SetColour(cr, Hex(0x5E3B3B));
                cairo_fill(cr);
            }
            Ellipse(cr, 0, -24, 28, 7);
            DrawShape(cr, P(Hex(0xFFFFFF)));
            // The straw is drawn after the lid so that it seems to pass through it.
            RoundedRect(cr, 4, -50, 7, 30, 3);
            DrawShape(cr, P(pal.accent));
            break;
        }
        case 8: {  // sushi
            RoundedRect(cr, -38, -4, 76, 30, 14);
            DrawShape(cr, P(Hex(0xFFFFFF)));
            SmoothClosed(cr, {{-42, -2}, {-30, -22}, {30, -24}, {44, -6}, {30, 4}, {-30, 6}}, 0.7);
            Paint fish = P(Hex(0xFFA07A));
            fish.pattern = Pattern::Stripes;
            fish.patternInk = Hex(0xFFFFFF);
            fish.patternSize = 10;
            DrawShape(cr, fish);
            // The dark band comes last to wrap over both fish and rice. It ends at y 26, level
            // with the bottom of the rice.
            RoundedRect(cr, -6, -24, 12, 50, 3);
            DrawShape(cr, P(Hex(0x3F5B4A)));
            break;
        }
        case 9: {  // wrapped candy
            // Multiplying x by s mirrors one wrapper end to both sides. Their points at x = 20 and
            // -20 are then hidden under the sweet, which has a radius of 24.
            for (int s : {-1, 1}) {
                cairo_move_to(cr, s * 20, 0);
                cairo_line_to(cr, s * 46, -18);
                cairo_line_to(cr, s * 46, 18);
                cairo_close_path(cr);
                DrawShape(cr, P(pal.trim));
            }
            Circle(cr, 0, 0, 24);
            Paint sweet = P(pal.main);
            sweet.pattern = Pattern::Stripes;
            sweet.patternInk = pal.accent;
            sweet.patternSize = 12;
            DrawShape(cr, sweet);
            break;
        }
        case 10: {  // cookie
            Flower(cr, 0, 0, 40, 11);
            DrawShape(cr, P(kDough));
            for (int i = 0; i < 6; ++i) {
                Ellipse(cr, rng.Range(-22, 22), rng.Range(-22, 22), 5, 4);
                SetColour(cr, kChoc);
                cairo_fill(cr);
            }
            break;
        }
        case 11: {  // pizza slice
            cairo_move_to(cr, -36, -30);
            cairo_curve_to(cr, -10, -40, 10, -40, 36, -30);
            cairo_line_to(cr, 0, 44);
            cairo_close_path(cr);
            DrawShape(cr, P(Hex(0xFFD36E)));
            // The slice's curved top rises to y -37.5. The crust spans -40 to -26 and is a little
            // wider, so it covers that edge.
            RoundedRect(cr, -38, -40, 76, 14, 7);
            DrawShape(cr, P(kDough));
            for (int i = 0; i < 4; ++i) {
                Circle(cr, -14 + (i % 2) * 22, -14 + (i / 2) * 22, 6);
                DrawShape(cr, P(Hex(0xF06C7A)));
            }
            break;
        }
        case 12: {  // rice ball
            SmoothClosed(cr, {{0, -40}, {38, 30}, {-38, 30}}, 0.9);
            DrawShape(cr, P(Hex(0xFFFFFF)));
            RoundedRect(cr, -16, 8, 32, 26, 4);
            DrawShape(cr, P(Hex(0x3F5B4A)));
            break;
        }
        case 13: {  // pudding
            SmoothClosed(cr, {{-22, -24}, {22, -24}, {34, 28}, {-34, 28}}, 0.35);
            DrawShape(cr, P(Hex(0xFFE08A)));
            Cloud(cr, 0, -26, 50, 18);
            DrawShape(cr, P(Hex(0xB5835A)));
            // The plate is painted last and hides the lower edge of the pudding.
            Ellipse(cr, 0, 32, 44, 8);
            DrawShape(cr, P(Hex(0xFFFFFF)));
            break;
        }
        case 14: {  // macarons
            for (int i = 0; i < 2; ++i) {
                // Two macarons, at y -16 and 14. Each is built from the lower shell through the
                // cream to the upper shell, so the upper shell overlaps the filling.
                const double y = -16 + i * 30;
                Ellipse(cr, 0, y + 6, 34, 12);
                DrawShape(cr, P(i ? pal.main : pal.accent));
                RoundedRect(cr, -30, y - 2, 60, 8, 4);
                DrawShape(cr, P(kCream));
                Ellipse(cr, 0, y - 6, 34, 12);
                DrawShape(cr, P(i ? pal.main : pal.accent));
            }
            break;
        }
        case 15: {  // lollipop
            // The stick starts at y 0, inside the disc, and the disc painted next hides its upper
            // end.
            RoundedRect(cr, -3, 0, 6, 46, 3);
            DrawShape(cr, P(Hex(0xFFFFFF)));
            Circle(cr, 0, -12, 30);
            DrawShape(cr, P(pal.main));
            cairo_new_sub_path(cr);
            // A spiral of two and a quarter turns whose radius is twice the angle. It ends near
            // 28, and half of the 4 wide line brings it to the disc's radius of 30. The path is
            // empty at this point, so the first cairo_line_to acts as a move.
            for (double a = 0; a < 4.5 * kPi; a += 0.2)
                cairo_line_to(cr, std::cos(a) * a * 2, -12 + std::sin(a) * a * 2);
            StrokeLine(cr, pal.accent, 4);
            break;
        }
        case 16: {  // watermelon slice
            cairo_move_to(cr, -44, -14);
            cairo_curve_to(cr, -30, 40, 30, 40, 44, -14);
            cairo_close_path(cr);
            DrawShape(cr, P(Hex(0x8CC466)));
            // The flesh shares the rind's straight top edge but is narrower and shallower. The
            // rind reaches down to y 26.5 and the flesh to 19, which leaves a green rim of 7.5 at
            // the bottom.
            cairo_move_to(cr, -38, -14);
            cairo_curve_to(cr, -26, 30, 26, 30, 38, -14);
            cairo_close_path(cr);
            DrawShape(cr, P(Hex(0xFF7F8E)));
            for (int i = 0; i < 5; ++i) {
                Ellipse(cr, -20 + i * 10, -2 + (i % 2) * 8, 2, 3.5);
                SetColour(cr, Hex(0x4B2B45));
                cairo_fill(cr);
            }
            break;
        }
        // Type 17 ends up here, and so would a number below 1, whose remainder is not positive
        // enough to match another dish unless it is a multiple that gives 0.
        default: {  // cherries
            for (int s : {-1, 1}) {
                cairo_move_to(cr, s * 18, 10);
                // Both stems meet at (4, -40). Each is stroked before its cherry, which then
                // covers the lower end.
                cairo_curve_to(cr, s * 14, -16, 0, -30, 4, -40);
                StrokeLine(cr, Hex(0x6E8B3D), 3.5);
                Circle(cr, s * 18, 20, 18);
                DrawShape(cr, P(Hex(0xF2506E)));
            }
            Ellipse(cr, 16, -38, 12, 6);
            DrawShape(cr, P(kLeaf));
            break;
        }
    }
    // The face has the same place on every dish and is drawn last so that nothing covers it.
    if (face) Face(cr, 0, 10, 1.0);
    // Closes the save made by EnterBox. Each case must leave by break, as a return would leave the
    // caller's context moved and scaled.
    cairo_restore(cr);
}

}  // namespace artgen
