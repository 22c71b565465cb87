// The care baby's BackAcc (worn behind the body) and Deco (held at its side
// or floating beside it).
#include <cmath>
#include <string_view>

#include "look.h"
#include "paint.h"
#include "pieces.h"
#include "props.h"
#include "shapes.h"

namespace artgen {
namespace {

// Each wing is drawn in its own frame, with the origin at the wing root 30 units outward from the
// centre and 30 below the shoulder line. The caller passes a side of -1 or 1; the shapes are
// written once, for the positive side.
void Wing(cairo_t* cr, const Figure& f, int side, int kind, const Palette& pal) {
    const Point root{f.cx + side * 30, f.shoulderY + 30};
    cairo_save(cr);
    cairo_translate(cr, root.x, root.y);
    // A side of -1 mirrors x, so an ellipse at 70 lands at -70. A side of 0 would flatten the
    // matrix and put the cairo context into an error state.
    cairo_scale(cr, side, 1);
    switch (kind) {
        case 0:  // feathered angel wing
            // Four feathers run from (70, -40) to (136, 38) while their half-width shrinks from 56
            // to 32. Each is painted over the one before.
            for (int i = 0; i < 4; ++i) {
                Ellipse(cr, 70 + i * 22, -40 + i * 26, 56 - i * 8, 24);
                DrawShape(cr, Plain(Hex(0xFFFFFF), 3));
            }
            break;
        case 1:  // fairy wing, see-through
            Ellipse(cr, 90, -50, 80, 46);
            Ellipse(cr, 70, 40, 52, 34);
            // The current path is not part of cairo's saved state, so both ellipses survive the
            // push. Painting fill and outline at full strength in the group and then blending once
            // at 0.8 keeps their overlap from showing as a darker band.
            cairo_push_group(cr);
            DrawShape(cr, Plain(Lighten(pal.main, 0.4), 3));
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.8);
            break;
        case 2:  // bat wing
            SmoothClosed(cr, {{0, 0}, {100, -110}, {210, -90}, {180, -30}, {150, 10}, {100, -10}, {60, 40}}, 0.7);
            DrawShape(cr, Plain(Hex(0x8A6FC9), 3));
            break;
        default:  // butterfly
            Heart(cr, 80, -40, 140);
            // This look is asked for with fixed arguments, so the picture's number reaches the
            // butterfly wing only through the colours in pal.
            DrawShape(cr, GarmentPaint(LookFor("care/BackAcc/wing", 1, 1), pal.main, 18));
            Ellipse(cr, 70, 50, 44, 36);
            DrawShape(cr, Plain(pal.accent, 3));
            break;
    }
    cairo_restore(cr);
}

}  // namespace

// The look's family picks the design. Families 0 to 3 go straight to Wing as its kind, so the two
// switches must keep the same numbering: family 2 is the bat wing in both. Any family past 4
// becomes the cape.
void DrawBackAcc(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    const Look look = LookFor(key, number, 6);
    const Palette& pal = look.palette;
    switch (look.family) {
        case 0:
        case 1:
        case 2:
        case 3:
            for (int side : {-1, 1}) Wing(cr, f, side, look.family, pal);
            break;
        case 4: {  // teddy backpack peeking over the shoulders
            // The pack reaches 26 units past each shoulder. With a shoulderHalf of 60 it starts at
            // cx - 86 and is 172 wide, which keeps it centred.
            RoundedRect(cr, f.cx - f.shoulderHalf - 26, f.shoulderY - 40, (f.shoulderHalf + 26) * 2, 170, 40);
            DrawShape(cr, Plain(pal.main, 3.5));
            for (int side : {-1, 1}) {
                Circle(cr, f.cx + side * (f.shoulderHalf + 6), f.shoulderY - 40, 24);
                DrawShape(cr, Plain(pal.main, 3.5));
            }
            break;
        }
        default: {  // a cape falling behind
            SmoothClosed(cr,
                         {{f.cx - f.shoulderHalf, f.shoulderY - 10},
                          {f.cx - f.hipHalf - 60, f.footY - 20},
                          {f.cx, f.footY},
                          {f.cx + f.hipHalf + 60, f.footY - 20},
                          {f.cx + f.shoulderHalf, f.shoulderY - 10}},
                         0.6);
            DrawShape(cr, GarmentPaint(look, pal.accent, 26));
            break;
        }
    }
}

// A key containing "Xmas" picks from the winter list by number alone and returns early; other keys
// go by the look's family. Held things hang from a point 40 right of and 40 above the end of the
// right arm.
void DrawDeco(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    const bool winter = key.find("Xmas") != std::string_view::npos;
    const Look look = LookFor(key, number, 8);
    const Palette& pal = look.palette;
    const Point hand = f.armRight.to;
    const Point held{hand.x + 40, hand.y - 40};
    if (winter) {
        // Numbers start at 1, so 1 is the candy cane, 2 the present, and 6 comes round to the
        // candy cane again.
        switch ((number - 1) % 5) {
            case 0:  // candy cane
                cairo_move_to(cr, held.x, held.y + 70);
                cairo_line_to(cr, held.x, held.y - 20);
                // With y pointing down, the negative direction takes the arc from angle 0 over the
                // top, so the hook ends 40 units left of the staff. A plain cairo_arc would curl
                // it underneath.
                cairo_arc_negative(cr, held.x - 20, held.y - 20, 20, 0, kPi);
                StrokeOutlined(cr, Hex(0xFFFFFF), 14, 3);
                // The five slanted stripes are 18 apart and collect in one path, which the single
                // stroke after the loop paints.
                for (int i = 0; i < 5; ++i) {
                    cairo_move_to(cr, held.x - 7, held.y + 60 - i * 18);
                    cairo_line_to(cr, held.x + 7, held.y + 50 - i * 18);
                }
                StrokeLine(cr, Hex(0xF06C7A), 6);
                break;
            case 1:
                // Steps of 16 keep the remainder at 12: number 2 gives 44 and number 7 gives 28.
                DrawSmallThing(cr, 12 + 16 * (number % 6), held.x, held.y + 20, 90);
                break;  // present
            case 2:     // snowflakes
                for (int i = 0; i < 5; ++i) {
                    const double x = f.cx + 140 + (i % 2) * 40 - i * 8, y = 150 + i * 70;
                    // Three full diameters, 60 degrees apart, make the six arms.
                    for (int k = 0; k < 3; ++k) {
                        const double a = k * kPi / 3;
                        cairo_move_to(cr, x - std::cos(a) * 16, y - std::sin(a) * 16);
                        cairo_line_to(cr, x + std::cos(a) * 16, y + std::sin(a) * 16);
                    }
                    StrokeLine(cr, Hex(0xA8D8F0), 5);
                }
                break;
            case 3:  // bauble
                Circle(cr, held.x, held.y + 10, 32);
                DrawShape(cr, GarmentPaint(look, pal.main, 14));
                RoundedRect(cr, held.x - 10, held.y - 30, 20, 12, 3);
                DrawShape(cr, Plain(Hex(0xFFD56B), 2.5));
                break;
            default:  // star on a stick
                RoundedRect(cr, held.x - 4, held.y - 10, 8, 90, 4);
                DrawShape(cr, Plain(Hex(0xFFFFFF), 2.5));
                SoftStar(cr, held.x, held.y - 30, 36, 16, 5);
                DrawShape(cr, Plain(Hex(0xFFD56B), 3));
                break;
        }
        return;
    }
    switch (look.family) {
        case 0: {  // balloon on a string to the hand
            // Variant 5 gives a height of 210 (remainder 2) and, being odd, a heart. The string is
            // stroked before the balloon so that the balloon lies on top.
            const Point top{f.cx + 170, 170.0 + (look.variant % 3) * 20};
            cairo_move_to(cr, hand.x, hand.y);
            cairo_curve_to(cr, hand.x + 40, hand.y - 120, top.x - 30, top.y + 160, top.x, top.y + 70);
            StrokeLine(cr, Hex(0x9C86A6), 2.5);
            if (look.variant % 2)
                Heart(cr, top.x, top.y, 120);
            else
                Ellipse(cr, top.x, top.y, 52, 64);
            Paint p = Plain(pal.main, 3.5);
            p.sheen = 0.45;
            DrawShape(cr, p);
            break;
        }
        case 1:
            DrawSmallThing(cr, 6 + 16 * (number % 6), f.cx + 180, f.footY - 50, 120);
            break;  // teddy beside
        case 2:
            DrawSmallThing(cr, 16 + 16 * (number % 6), f.cx + 180, f.footY - 50, 120);
            break;  // plush bunny
        case 3:
            DrawFood(cr, 16 + 18 * (look.variant % 2), held.x, held.y, 110);
            break;  // lollipop
        case 4:     // star wand
            RoundedRect(cr, held.x - 4, held.y - 20, 8, 100, 4);
            DrawShape(cr, Plain(pal.trim, 2.5));
            SoftStar(cr, held.x, held.y - 40, 36, 16, 5);
            DrawShape(cr, Plain(pal.main, 3));
            // Each sparkle sits 14 further left and 20 lower than the last and is 2 smaller,
            // giving sizes 9, 7 and 5.
            for (int i = 0; i < 3; ++i) {
                Sparkle(cr, held.x + 40 - i * 14, held.y - 90 + i * 20, 9 - i * 2);
                SetColour(cr, Hex(0xFFE070));
                cairo_fill(cr);
            }
            break;
        case 5:
            DrawFood(cr, 3 + 18 * (look.variant % 2), held.x, held.y, 110);
            break;  // ice cream
        case 6:     // floating hearts and notes
            // The parity of i decides both shape and colour: even ones are hearts in the main
            // colour, odd ones notes in the accent.
            for (int i = 0; i < 4; ++i) {
                const double x = f.cx + 150 + (i % 2) * 40, y = 170 + i * 70;
                if (i % 2)
                    MusicNote(cr, x, y, 50);
                else
                    Heart(cr, x, y, 44);
                DrawShape(cr, Plain(i % 2 ? pal.accent : pal.main, 3));
            }
            break;
        default:
            DrawSmallThing(cr, 12 + 16 * (number % 6), f.cx + 180, f.footY - 40, 110);
            break;  // gift box
    }
}

}  // namespace artgen
