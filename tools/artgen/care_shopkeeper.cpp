// The grocer, a bust portrait: round, cheerful, in his apron and cap, wearing
// a mustache that is plainly stuck on with tape (he insists it is his own).
// The happy picture is the same pose, drawn over the first after a sale.
#include <tuple>

#include "paint.h"
#include "shapes.h"
#include "sprite_jobs.h"
#include "work_list.h"

namespace artgen {
namespace {

constexpr Rgb kSkin = Hex(0xFFD7B5);
constexpr Rgb kShirt = Hex(0x9CCBF0);
constexpr Rgb kApron = Hex(0xFFF8F0);
constexpr Rgb kCap = Hex(0x8FD9B6);
constexpr Rgb kInk = Hex(0x4B2B45);
constexpr Rgb kBlush = Hex(0xFF8FAB);
constexpr double kLine = 4.5;

Paint Part(Rgb fill) { return Plain(fill, kLine); }

void Body(cairo_t* cr) {
    // Shoulders and shirt, cut off by the bottom of the picture.
    SmoothClosed(cr, {{30, 470}, {44, 370}, {110, 318}, {210, 304}, {310, 318}, {376, 370}, {390, 470}}, 0.7);
    DrawShape(cr, Part(kShirt));
    // The apron's bib and its straps round the neck.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 210 + s * 62, 352);
        cairo_line_to(cr, 210 + s * 82, 314);
        StrokeOutlined(cr, kApron, 14, 3);
    }
    RoundedRect(cr, 130, 350, 160, 140, 26);
    DrawShape(cr, Part(kApron));
    RoundedRect(cr, 176, 392, 68, 44, 12);  // pocket with a carrot in it
    cairo_save(cr);
    cairo_translate(cr, 226, 368);
    cairo_rotate(cr, 0.25);
    cairo_move_to(cr, -7, 0);
    cairo_line_to(cr, 7, 0);
    cairo_line_to(cr, 0, 30);
    cairo_close_path(cr);
    DrawShape(cr, Plain(Hex(0xFF9A4A), 3));
    for (double a : {-0.5, 0.0, 0.5}) {
        cairo_move_to(cr, 0, -2);
        cairo_line_to(cr, a * 16, -16);
    }
    StrokeOutlined(cr, Hex(0x8CCB5E), 4, 1.6);
    cairo_restore(cr);
    RoundedRect(cr, 176, 392, 68, 44, 12);
    DrawShape(cr, Plain(Hex(0xFFD4E0), 3.5));
    Heart(cr, 210, 414, 22);
    DrawShape(cr, Plain(Hex(0xFF8FAB), 2));
    // Neck under the chin.
    RoundedRect(cr, 178, 290, 64, 40, 20);
    DrawShape(cr, Part(Darken(kSkin, 0.06)));
}

void Head(cairo_t* cr) {
    for (int s : {-1, 1}) {
        Ellipse(cr, 210 + s * 122, 196, 22, 28);
        DrawShape(cr, Part(kSkin));
    }
    Ellipse(cr, 210, 190, 124, 118);
    Paint face = Part(kSkin);
    face.sheen = 0.18;
    DrawShape(cr, face);
    // Sideburns of his own hair, a warm brown, and the grocer's cap.
    for (double s : {-1.0, 1.0}) {
        SmoothClosed(cr,
                     {{210 + s * 92, 104},
                      {210 + s * 122, 150},
                      {210 + s * 118, 196},
                      {210 + s * 104, 170},
                      {210 + s * 96, 130}},
                     0.8);
        DrawShape(cr, Part(Hex(0xB07A5A)));
    }
    cairo_move_to(cr, 96, 126);
    cairo_curve_to(cr, 100, 30, 320, 30, 324, 126);
    cairo_close_path(cr);
    Paint cap = Part(kCap);
    cap.pattern = Pattern::Stripes;
    cap.patternSize = 26;
    cap.patternAlpha = 0.5;
    DrawShape(cr, cap);
    SmoothClosed(cr, {{86, 124}, {210, 108}, {334, 124}, {330, 146}, {210, 134}, {90, 146}}, 0.5);
    DrawShape(cr, Part(Hex(0x5FBF93)));
    Circle(cr, 210, 46, 12);
    DrawShape(cr, Part(Hex(0xFF8FAB)));
}

void Eyes(cairo_t* cr, bool happy) {
    for (int s : {-1, 1}) {
        const double x = 210 + s * 48, y = 190;
        if (happy) {  // closed, smiling eyes
            cairo_move_to(cr, x - 16, y + 4);
            cairo_curve_to(cr, x - 8, y - 12, x + 8, y - 12, x + 16, y + 4);
            StrokeLine(cr, kInk, 6);
        } else {
            Ellipse(cr, x, y, 11, 14);
            SetColour(cr, kInk);
            cairo_fill(cr);
            Circle(cr, x + 4, y - 5, 4.5);
            Circle(cr, x - 3, y + 5, 2);
            SetColour(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
        }
        // Bushy friendly brows, raised.
        cairo_move_to(cr, x - 20, y - 28 - (happy ? 6 : 0));
        cairo_curve_to(cr, x - 8, y - 40 - (happy ? 6 : 0), x + 8, y - 40 - (happy ? 6 : 0), x + 20,
                       y - 30 - (happy ? 6 : 0));
        StrokeLine(cr, Hex(0x8A5A42), 8);
        Ellipse(cr, x + s * 18, y + 38, happy ? 26 : 22, happy ? 15 : 12);
        SetColour(cr, kBlush, happy ? 0.75 : 0.5);
        cairo_fill(cr);
    }
}

void Mouth(cairo_t* cr, bool happy) {
    const double w = happy ? 32 : 26;
    cairo_move_to(cr, 210 - w, 276);
    cairo_curve_to(cr, 210 - w, 276 + w * 1.3, 210 + w, 276 + w * 1.3, 210 + w, 276);
    cairo_close_path(cr);
    DrawShape(cr, Plain(Hex(0xC9505E), 3.5));
    Ellipse(cr, 210, 276 + w * 0.78, w * 0.5, w * 0.22);
    SetColour(cr, Hex(0xFF8FA0));
    cairo_fill(cr);
}

// The stuck-on mustache: jet black against his brown hair, a little crooked,
// taped on in the middle, one end peeling up.
void Mustache(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 210, 264);
    cairo_rotate(cr, -0.07);
    for (double s : {-1.0, 1.0}) {
        SmoothClosed(cr,
                     {{0, -8},
                      {s * 30, -16},
                      {s * 62, -10},
                      {s * 84, -26},
                      {s * 98, -20},
                      {s * 88, 0},
                      {s * 56, 14},
                      {s * 22, 10},
                      {0, 6}},
                     0.9);
        Paint hair = Plain(Hex(0x3A2A3A), 4);
        hair.sheen = 0.35;
        DrawShape(cr, hair);
    }
    // The peeling end's pale underside shows.
    SmoothClosed(cr, {{84, -26}, {98, -20}, {94, -36}}, 0.6);
    DrawShape(cr, Plain(Hex(0xE9DCCF), 2.5));
    // Tape: a cross in the middle and a strip on the left end.
    const Rgb tape = Hex(0xFFF0C2);
    for (double a : {0.5, -0.5}) {
        cairo_save(cr);
        cairo_rotate(cr, a);
        RoundedRect(cr, -8, -18, 16, 38, 2);
        cairo_restore(cr);
        Paint strip = Plain(tape, 2.5);
        strip.gloss = false;
        strip.lineColour = Hex(0xD8C48E);
        cairo_push_group(cr);
        DrawShape(cr, strip);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.92);
    }
    cairo_save(cr);
    cairo_translate(cr, -70, -6);
    cairo_rotate(cr, 0.3);
    RoundedRect(cr, -8, -20, 16, 38, 2);
    cairo_restore(cr);
    Paint strip = Plain(tape, 2.5);
    strip.gloss = false;
    strip.lineColour = Hex(0xD8C48E);
    DrawShape(cr, strip);
    cairo_restore(cr);
}

void Nose(cairo_t* cr) {
    Ellipse(cr, 210, 226, 24, 19);
    DrawShape(cr, Plain(Hex(0xFFB99A), 3.5));
}

void Cheer(cairo_t* cr) {  // the happy picture's hearts and sparkles
    Heart(cr, 356, 64, 58);
    DrawShape(cr, Plain(Hex(0xFF7FA2), 3.5));
    Heart(cr, 58, 96, 36);
    DrawShape(cr, Plain(Hex(0xFFA8C0), 3));
    for (const auto& [x, y, size] : {std::tuple{388.0, 150.0, 22.0}, {36.0, 40.0, 18.0}, {310.0, 20.0, 14.0}}) {
        Sparkle(cr, x, y, size);
        SetColour(cr, Hex(0xFFD56B));
        cairo_fill(cr);
    }
}

void Shopkeeper(cairo_t* cr, bool happy) {
    Body(cr);
    Head(cr);
    Eyes(cr, happy);
    Mouth(cr, happy);
    Nose(cr);
    Mustache(cr);
    if (happy) Cheer(cr);
}

}  // namespace

void AddShopkeeper(WorkList& list) {
    AddSprite(list, "Care/Shopkeeper.png", "Care Store", 420, 460, [](cairo_t* cr) { Shopkeeper(cr, false); });
    AddSprite(list, "Care/ShopkeeperHappy.png", "Care Store", 420, 460, [](cairo_t* cr) { Shopkeeper(cr, true); });
}

}  // namespace artgen
