// Blush (cheeks and make-up) and FaceProp (stickers and marks on the face).
#include <cmath>
#include <string_view>

#include "look.h"
#include "paint.h"
#include "pieces.h"
#include "shapes.h"

namespace artgen {
namespace {

// Paints a soft-edged oval by scaling a unit circle to rx by ry, so one radial gradient fits any
// proportion. Both radii must be non-zero, and no path may be pending, since cairo_arc would join
// onto it.
void SoftCheek(cairo_t* cr, double x, double y, double rx, double ry, Rgb colour, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
    // With alpha 0.55 the colour is still at 0.385 at 60 percent of the radius and then fades to 0
    // at the rim, so no edge shows.
    cairo_pattern_add_color_stop_rgba(g, 0.6, colour.r, colour.g, colour.b, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

}  // namespace

void DrawBlush(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    static constexpr Rgb kCheeks[] = {Hex(0xFF8FAB), Hex(0xFFA07A), Hex(0xFF7F8E), Hex(0xE79BE0), Hex(0xFFB3A0)};
    // The 7 equals the number of branches below, 0 to 5 plus the default, so the two should change
    // together.
    const Look look = LookFor(key, number, 7);
    // Colours repeat every five numbers: 1 and 6 both take the first entry. Numbers must start at
    // 1, as 0 would give index -1.
    const Rgb colour = kCheeks[(number - 1) % 5];
    // The cheek size follows the head: headRx 142 gives radii of 28.4 and about 17.
    const double rx = f.headRx * 0.2, ry = f.headRx * 0.12;
    for (int side : {-1, 1}) {
        const double x = f.cx + side * f.cheekDx, y = f.cheekY;
        switch (look.family) {
            case 0:
                SoftCheek(cr, x, y, rx, ry, colour, 0.55);
                break;
            case 1:  // shy lines over a soft cheek
                SoftCheek(cr, x, y, rx, ry, colour, 0.4);
                // Three parallel slanted lines, spaced 0.45 rx apart, collected in one path and
                // stroked together. Only the cheek position depends on side, so the lines lean the
                // same way on both cheeks.
                for (int i = -1; i <= 1; ++i) {
                    cairo_move_to(cr, x + i * rx * 0.45 - 5, y + 7);
                    cairo_line_to(cr, x + i * rx * 0.45 + 5, y - 7);
                }
                StrokeLine(cr, Darken(colour, 0.25), 3);
                break;
            case 2:
                SoftCheek(cr, x, y, rx, ry, colour, 0.35);
                Heart(cr, x, y, rx * 0.8);
                DrawShape(cr, Plain(colour, 1.5));
                break;
            case 3:
                SoftCheek(cr, x, y, rx, ry, colour, 0.35);
                SoftStar(cr, x, y, rx * 0.45, rx * 0.22, 5);
                DrawShape(cr, Plain(Hex(0xFFE27A), 1.5));
                break;
            case 4:  // freckles on a light flush
                SoftCheek(cr, x, y, rx, ry, colour, 0.3);
                for (int i = 0; i < 4; ++i) {
                    // Offsets run -0.57, -0.19, 0.19 and 0.57 rx, alternating 4 below and 4 above
                    // the centre. One fill for the whole path gives all four dots the same tone.
                    Circle(cr, x + (i - 1.5) * rx * 0.38, y + ((i % 2) ? -4 : 4), 2.6);
                }
                SetColour(cr, Hex(0xB3705A), 0.75);
                cairo_fill(cr);
                break;
            case 5:
                Ellipse(cr, x, y, rx * 0.75, ry * 0.75);
                {
                    Paint p = Plain(colour, 0);
                    p.gloss = true;
                    // Fill and gloss are drawn into a temporary group and blended once at 0.75, so
                    // the layers fade as a single image. The ellipse built before the group is
                    // still the current path inside it.
                    cairo_push_group(cr);
                    DrawShape(cr, p);
                    cairo_pop_group_to_source(cr);
                    cairo_paint_with_alpha(cr, 0.75);
                }
                break;
            default:
                SoftCheek(cr, x, y, rx * 1.1, ry * 1.1, colour, 0.5);
                // Multiplying by side puts the sparkle on the outer upper part of either cheek.
                Sparkle(cr, x + side * rx * 0.6, y - ry * 0.9, 7);
                SetColour(cr, Hex(0xFFFFFF), 0.95);
                cairo_fill(cr);
                break;
        }
    }
}

void DrawFaceProp(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    // The 12 covers cases 0 to 10 and the default, so adding a mark means raising it along with
    // the switch.
    const Look look = LookFor(key, number, 12);
    const Palette& pal = look.palette;
    // Sizes are written for a headRx of 142 and scaled by s.
    const double s = f.headRx / 142.0;
    // Marks placed with cheekX appear only once, on the +x side of the face.
    const double cheekX = f.cx + f.cheekDx * 0.95, cheekY = f.cheekY + 4;
    switch (look.family) {
        case 0: {  // plaster on the cheek
            cairo_save(cr);
            cairo_translate(cr, cheekX, cheekY);
            // Rotating after the translate turns the plaster about its own centre; the negative
            // angle lifts its +x end. The rectangles are centred on the origin, -24 being half of
            // 48.
            cairo_rotate(cr, -0.5);
            RoundedRect(cr, -24 * s, -9 * s, 48 * s, 18 * s, 8 * s);
            DrawShape(cr, Plain(Hex(0xFFE3C4), 2));
            RoundedRect(cr, -8 * s, -7 * s, 16 * s, 14 * s, 3 * s);
            SetColour(cr, Hex(0xF2C9A5));
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        }
        case 1:  // star sticker under the eye
            SoftStar(cr, f.cx + f.eyeDx + 18 * s, f.eyeY + f.eyeH * 0.75, 15 * s, 7 * s, 5, 0.2);
            DrawShape(cr, Plain(Hex(0xFFE070), 2));
            break;
        case 2:  // heart stickers
            Heart(cr, f.cx - f.eyeDx - 20 * s, f.eyeY + f.eyeH * 0.8, 22 * s);
            DrawShape(cr, Plain(pal.accent, 2));
            // The second heart is smaller, further out and a little higher than the first, so the
            // pair reads as a trail.
            Heart(cr, f.cx - f.eyeDx - 38 * s, f.eyeY + f.eyeH * 0.55, 12 * s);
            DrawShape(cr, Plain(pal.main, 1.5));
            break;
        case 3:  // freckles
            // Column is i % 3 and row is i / 3, giving three spots above two. At s = 1 the offsets
            // from the cheek are (-24, -12), (-9, -8), (6, -12), (-24, 4) and (-9, 0), and side
            // mirrors them.
            for (int side : {-1, 1})
                for (int i = 0; i < 5; ++i)
                    Circle(cr, f.cx + side * (f.cheekDx - 24 * s + (i % 3) * 15 * s),
                           f.cheekY - 12 * s + (i / 3) * 12 * s + (i % 2) * 4, 4.0 * s);
            SetColour(cr, Hex(0xB06F52), 0.8);
            cairo_fill(cr);
            break;
        case 4:  // kitten whiskers
            for (int side : {-1, 1})
                for (int i = -1; i <= 1; ++i) {
                    // The whiskers fan out and tilt upwards: at s = 1 the inner ends are at -9, 0
                    // and 9, and the outer ends at -18, -4 and 10.
                    cairo_move_to(cr, f.cx + side * (f.cheekDx - 18 * s), f.cheekY + i * 9 * s);
                    cairo_line_to(cr, f.cx + side * (f.cheekDx + 26 * s), f.cheekY + i * 14 * s - 4 * s);
                }
            StrokeLine(cr, Hex(0x6E4A5E), 4.5);
            Heart(cr, f.cx, f.eyeY + f.eyeH * 0.52, 16 * s);
            DrawShape(cr, Plain(Hex(0xFF9CB8), 1.5));
            break;
        case 5:  // beauty mark
            Circle(cr, f.cx + f.eyeDx * 0.55, f.mouthY - 4 * s, 4.5 * s);
            SetColour(cr, Hex(0x6B4450));
            cairo_fill(cr);
            break;
        case 6:  // glitter under the eyes
            for (int side : {-1, 1})
                for (int i = 0; i < 3; ++i) {
                    // Sizes shrink outwards from 12 to 10 to 8, and the middle one hangs 8 lower.
                    // Each is filled separately because its colour differs.
                    Sparkle(cr, f.cx + side * (f.eyeDx + (i - 1) * 18 * s), f.eyeY + f.eyeH * 0.72 + (i % 2) * 8 * s,
                            (12 - 2 * i) * s);
                    SetColour(cr, i == 1 ? pal.accent : Hex(0xFFFFFF));
                    cairo_fill(cr);
                }
            break;
        case 7:  // flower sticker
            Flower(cr, cheekX, cheekY - 6 * s, 15 * s, 5);
            DrawShape(cr, Plain(pal.main, 2));
            Circle(cr, cheekX, cheekY - 6 * s, 5 * s);
            DrawShape(cr, Plain(Hex(0xFFE070), 1.5));
            break;
        case 8:  // bubble gum
            Circle(cr, f.cx + 6 * s, f.mouthY + 8 * s, 26 * s);
            {
                Paint p = Plain(Hex(0xFFA6C9), 2.5);
                p.sheen = 0.4;
                // Grouping lets the finished bubble, outline included, turn slightly see-through
                // as a whole at 0.9.
                cairo_push_group(cr);
                DrawShape(cr, p);
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, 0.9);
            }
            break;
        case 9:  // sweat drop of embarrassment
            Drop(cr, f.cx - f.headRx * 0.72, f.eyeY - f.eyeH * 0.8, 11 * s);
            DrawShape(cr, Plain(Hex(0xB5E3FA), 2));
            break;
        case 10:  // face-paint stripes, a sports fan
            for (int side : {-1, 1}) {
                for (int i = 0; i < 2; ++i) {
                    // The stripes start at -12 and 2 and are 9 high, which leaves a gap of 5
                    // between them, all scaled by s.
                    RoundedRect(cr, f.cx + side * f.cheekDx - 20 * s, f.cheekY - 12 * s + i * 14 * s, 40 * s, 9 * s,
                                4.5 * s);
                    DrawShape(cr, Plain(i == 0 ? pal.accent : pal.main, 1.5));
                }
            }
            break;
        default:  // moon sticker
            Moon(cr, cheekX + 4 * s, cheekY - 8 * s, 13 * s);
            DrawShape(cr, Plain(Hex(0xFFE899), 2));
            break;
    }
}

}  // namespace artgen
