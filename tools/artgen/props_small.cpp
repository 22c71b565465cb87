// Small furniture props: things for shelves and tables, and toys.
#include <cmath>

#include "look.h"
#include "paint.h"
#include "props.h"
#include "shapes.h"

namespace artgen {
namespace {

// Paints one numbered small prop, such as a vase, a clock or a soft toy, into a box around (cx,
// cy). The number gives the look and, by remainder, the kind of object. DrawSmallThing enters the
// box, lays and paints the parts from back to front, and restores the Cairo state at the end. Dots
// and Teddy rely on that box being set up, since they use its local coordinates. Parts that join
// are made to overlap, and the later one hides the seam.
Paint P(Rgb c) { return Plain(c, kPropLine); }

constexpr Rgb kWhite = Hex(0xFFFFFF);
constexpr Rgb kInk = Hex(0x4B2B45);

// x is the midpoint between the dots and gap the distance from it to either centre: a gap of 10
// around 0 puts them at -10 and 10.
void Dots(cairo_t* cr, double x, double y, double gap, double r) {
    Circle(cr, x - gap, y, r);
    Circle(cr, x + gap, y, r);
    SetColour(cr, kInk);
    cairo_fill(cr);
}

// Ears and feet come first so that head and body cover their inner parts. An ear's centre is about
// 27 from the head's centre, just beyond its radius of 26, so roughly half of the ear shows. The
// bow comes last, over the neck.
void Teddy(cairo_t* cr, Rgb fur) {
    for (int s : {-1, 1}) {
        Circle(cr, s * 20, -36, 10);
        DrawShape(cr, P(fur));
        Ellipse(cr, s * 26, 30, 12, 10);
        DrawShape(cr, P(fur));
    }
    Ellipse(cr, 0, 18, 26, 26);
    DrawShape(cr, P(fur));
    Circle(cr, 0, -18, 26);
    DrawShape(cr, P(fur));
    Ellipse(cr, 0, -10, 11, 8);
    DrawShape(cr, P(Lighten(fur, 0.5)));
    Dots(cr, 0, -24, 10, 3);
    Ellipse(cr, 0, -13, 3.5, 2.5);
    SetColour(cr, kInk);
    cairo_fill(cr);
    Bow(cr, 0, 2, 26, 14);
    DrawShape(cr, P(Hex(0xFF8FAB)));
}

}  // namespace

void DrawSmallThing(cairo_t* cr, int number, double cx, double cy, double size) {
    const Look look = LookFor("prop/SmallFurniture", number, kSmallThingTypes);
    const Palette& pal = look.palette;
    // The remainder picks the case, and the last kind falls to default. A new object needs both
    // its own case and a larger kSmallThingTypes.
    const int type = (number - 1) % kSmallThingTypes;
    EnterBox(cr, cx, cy, size);
    switch (type) {
        case 0: {  // vase of flowers
            for (int i = 0; i < 3; ++i) {
                const double x = -16 + i * 16, y = -28 - (i == 1 ? 10 : 0);
                // Stems start at 0.4 of the flower's offset, at -6.4, 0 and 6.4, so they gather
                // inside the neck, which is 12 wide to either side. The vase is drawn after the
                // loop and hides their ends.
                cairo_move_to(cr, x * 0.4, 0);
                cairo_line_to(cr, x, y);
                StrokeLine(cr, Hex(0x6E8B3D), 3);
                Flower(cr, x, y, 12, 5, i);
                DrawShape(cr, P(i == 1 ? pal.accent : pal.main));
                Circle(cr, x, y, 4);
                SetColour(cr, Hex(0xFFE070));
                cairo_fill(cr);
            }
            SmoothClosed(cr, {{-12, -2}, {12, -2}, {22, 24}, {12, 42}, {-12, 42}, {-22, 24}}, 0.7);
            DrawShape(cr, GarmentPaint(look, pal.trim, 10));
            break;
        }
        case 1: {  // stack of books
            static constexpr Rgb kBooks[] = {Hex(0xFF9AA8), Hex(0xA9CCF6), Hex(0xFFE08A), Hex(0xA9E4B8)};
            for (int i = 0; i < 4; ++i) {
                // Books are stacked upwards: the tops lie at 26, 10, -6 and -22, with widths of
                // 64, 60, 56 and 52. Odd ones shift 6 to the right for an uneven pile.
                RoundedRect(cr, -34 + (i % 2) * 6, 26 - i * 16, 64 - i * 4, 14, 3);
                DrawShape(cr, P(kBooks[(i + number) % 4]));
                RoundedRect(cr, -30 + (i % 2) * 6, 29 - i * 16, 4, 8, 1);
                SetColour(cr, kWhite);
                cairo_fill(cr);
            }
            break;
        }
        case 2: {  // mug of cocoa
            // Without a new sub-path, cairo_arc would join any current point to the start of the
            // handle with a line. The handle precedes the mug so that the body covers its ends.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 26, 6, 12, -kPi / 2, kPi / 2);
            StrokeOutlined(cr, pal.main, 6, 2);
            RoundedRect(cr, -26, -20, 52, 54, 10);
            DrawShape(cr, GarmentPaint(look, pal.main, 12));
            Heart(cr, 0, 6, 20);
            DrawShape(cr, P(kWhite));
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, i * 12, -28);
                // Control points on opposite sides give each wisp its S shape. All three stay in
                // one path and are stroked together after the loop.
                cairo_curve_to(cr, i * 12 + 6, -36, i * 12 - 6, -42, i * 12, -50);
            }
            StrokeLine(cr, Hex(0xD7CCE3), 3);
            break;
        }
        case 3: {  // alarm clock
            for (int s : {-1, 1}) {
                Circle(cr, s * 22, -30, 11);
                DrawShape(cr, P(pal.accent));
            }
            Circle(cr, 0, 2, 36);
            DrawShape(cr, P(pal.main));
            Circle(cr, 0, 2, 27);
            DrawShape(cr, P(kWhite));
            // Both hands begin at (0, 2), the centre of the face, and must move with it.
            cairo_move_to(cr, 0, 2);
            cairo_line_to(cr, 0, -16);
            cairo_move_to(cr, 0, 2);
            cairo_line_to(cr, 12, 8);
            StrokeLine(cr, kInk, 3.5);
            break;
        }
        case 4: {  // candle
            RoundedRect(cr, -14, -12, 28, 52, 5);
            DrawShape(cr, GarmentPaint(look, pal.main, 10));
            Drop(cr, 0, -26, 8);
            DrawShape(cr, P(Hex(0xFFB35C)));
            Drop(cr, 0, -22, 4);
            SetColour(cr, Hex(0xFFF3B0));
            cairo_fill(cr);
            break;
        }
        case 5:
            // White fur would be hard to tell from a plain light toy, so a white palette takes the
            // brown unmixed; other colours are blended halfway with it.
            Teddy(cr, pal.main == kWhite ? Hex(0xC49A7A) : Mix(pal.main, Hex(0xC49A7A), 0.5));
            break;
        case 6: {  // cushion
            // The middle of each side is pulled in, to 28 against 34 at the corners vertically and
            // 34 against 40 across, which makes the corners look plump.
            SmoothClosed(cr, {{-40, -34}, {0, -28}, {40, -34}, {34, 0}, {40, 34}, {0, 28}, {-40, 34}, {-34, 0}}, 0.9);
            Paint cushion = GarmentPaint(look, pal.main, 14);
            // A look without a pattern gets hearts, so the cushion does not come out plain.
            if (cushion.pattern == Pattern::None) cushion.pattern = Pattern::Hearts;
            DrawShape(cr, cushion);
            break;
        }
        case 7: {  // picture frame with a little landscape
            RoundedRect(cr, -34, -40, 68, 80, 6);
            DrawShape(cr, P(pal.accent));
            RoundedRect(cr, -24, -30, 48, 60, 3);
            DrawShape(cr, Plain(Hex(0xCDEBFA), 1.2));
            Circle(cr, 10, -14, 7);
            SetColour(cr, Hex(0xFFE070));
            cairo_fill(cr);
            // There is no clipping here: the hill's straight edges follow the picture's own sides
            // at -24 and 24 and its bottom at 30. Resize them together.
            cairo_move_to(cr, -24, 30);
            cairo_line_to(cr, -24, 12);
            cairo_curve_to(cr, -10, -2, 4, 8, 24, 4);
            cairo_line_to(cr, 24, 30);
            cairo_close_path(cr);
            SetColour(cr, Hex(0xA9E4B8));
            cairo_fill(cr);
            break;
        }
        case 8: {  // cactus in a pot
            Capsule(cr, {0, 10}, 13, {0, -30}, 13);
            DrawShape(cr, P(Hex(0x8CC466)));
            for (int s : {-1, 1}) {
                // The arms begin 10 from the middle, inside the trunk's radius of 13, so they stay
                // attached. The decimal factors avoid narrowing an int inside braces.
                Capsule(cr, {s * 10.0, -4}, 6, {s * 22.0, -18}, 6);
                DrawShape(cr, P(Hex(0x8CC466)));
            }
            Flower(cr, 0, -42, 8, 5);
            DrawShape(cr, P(pal.accent));
            // The pot follows the trunk and hides its rounded foot.
            SmoothClosed(cr, {{-22, 14}, {22, 14}, {16, 42}, {-16, 42}}, 0.2);
            DrawShape(cr, GarmentPaint(look, pal.main, 10));
            break;
        }
        case 9: {  // table lamp
            RoundedRect(cr, -4, -6, 8, 34, 3);
            DrawShape(cr, P(pal.accent));
            Ellipse(cr, 0, 32, 20, 7);
            DrawShape(cr, P(pal.accent));
            SmoothClosed(cr, {{-16, -40}, {16, -40}, {28, -6}, {-28, -6}}, 0.3);
            DrawShape(cr, GarmentPaint(look, pal.main, 10));
            break;
        }
        case 10: {  // radio
            RoundedRect(cr, -40, -24, 80, 52, 10);
            DrawShape(cr, P(pal.main));
            Circle(cr, -14, 2, 15);
            Paint grille = P(Darken(pal.main, 0.2));
            // Sets the dots directly instead of taking them from the look, so the speaker has a
            // grille in every colourway.
            grille.pattern = Pattern::Dots;
            grille.patternInk = kWhite;
            grille.patternSize = 7;
            DrawShape(cr, grille);
            for (int i = 0; i < 2; ++i) {
                Circle(cr, 18 + i * 12, 8, 5);
                DrawShape(cr, P(pal.accent));
            }
            cairo_move_to(cr, -24, -24);
            cairo_line_to(cr, -36, -44);
            StrokeLine(cr, OutlineOf(pal.main), 3);
            break;
        }
        case 11: {  // gift box
            RoundedRect(cr, -32, -10, 64, 48, 4);
            DrawShape(cr, GarmentPaint(look, pal.main, 12));
            RoundedRect(cr, -36, -22, 72, 16, 4);
            DrawShape(cr, P(pal.main));
            // The ribbon runs from -22 to 38, exactly the top of the lid to the bottom of the box,
            // so it has to follow both. The bow then covers its upper end.
            RoundedRect(cr, -6, -22, 12, 60, 2);
            DrawShape(cr, P(pal.accent));
            Bow(cr, 0, -26, 46, 26);
            DrawShape(cr, P(pal.accent));
            break;
        }
        case 12: {  // globe
            RoundedRect(cr, -4, 28, 8, 10, 2);
            DrawShape(cr, P(Hex(0xD9A77A)));
            Ellipse(cr, 0, 40, 20, 5);
            DrawShape(cr, P(Hex(0xD9A77A)));
            Circle(cr, 0, -4, 32);
            DrawShape(cr, P(Hex(0xA9D8F6)));
            Cloud(cr, -8, -12, 26, 16);
            SetColour(cr, Hex(0x8CC466));
            cairo_fill(cr);
            // No new colour is set: filling uses up the path but leaves the source, so the second
            // patch of land is the same green.
            Cloud(cr, 12, 10, 18, 12);
            cairo_fill(cr);
            break;
        }
        case 13: {  // teapot
            // The spout starts at (24, 0), inside the body's ellipse, and is painted first so that
            // the body hides its root.
            cairo_move_to(cr, 24, 0);
            cairo_curve_to(cr, 36, -4, 40, -16, 46, -20);
            StrokeOutlined(cr, pal.main, 6, 2);
            Ellipse(cr, 0, 8, 32, 26);
            DrawShape(cr, GarmentPaint(look, pal.main, 12));
            Ellipse(cr, 0, -18, 16, 6);
            DrawShape(cr, P(pal.trim));
            Circle(cr, 0, -26, 5);
            DrawShape(cr, P(pal.accent));
            break;
        }
        case 14: {  // jar of sweets
            RoundedRect(cr, -28, -24, 56, 64, 14);
            Paint glass = Plain(Hex(0xEAF6FF), kPropLine);
            glass.lineColour = Hex(0x9BB6D6);
            DrawShape(cr, glass);
            static constexpr Rgb kSweets[] = {Hex(0xFF8FAB), Hex(0xFFE070), Hex(0xA9E4B8), Hex(0xCBB3F4)};
            for (int i = 0; i < 9; ++i) {
                // Fills three columns from the bottom row up: i = 5 is column 2, row 1, at (16,
                // 12). Rows are 14 apart, exactly two radii, so the sweets touch vertically.
                Circle(cr, -16 + (i % 3) * 16, 26 - (i / 3) * 14, 7);
                // Four colours over three columns shift by one in each row, so no column repeats a
                // colour in neighbouring rows.
                DrawShape(cr, Plain(kSweets[i % 4], 1.2));
            }
            RoundedRect(cr, -24, -34, 48, 12, 4);
            DrawShape(cr, P(pal.accent));
            break;
        }
        default: {  // plush bunny
            // The fur is the same in all colourways; the palette shows only in the belly patch.
            const Rgb fur = Hex(0xFFF6F8);
            for (int s : {-1, 1}) {
                Ellipse(cr, s * 11, -44, 8, 20);
                DrawShape(cr, P(fur));
            }
            Ellipse(cr, 0, 18, 24, 24);
            DrawShape(cr, P(fur));
            Circle(cr, 0, -14, 24);
            DrawShape(cr, P(fur));
            Dots(cr, 0, -16, 9, 2.8);
            Ellipse(cr, 0, 20, 12, 12);
            DrawShape(cr, P(pal.main));
            break;
        }
    }
    // Undoes the state entered through EnterBox, so each case must break out to here and not
    // return early.
    cairo_restore(cr);
}

}  // namespace artgen
