// The interface's own sprites under "UI/": panels, buttons, badges, the coin,
// the price tag, the empty-slot picture "0" and the remove-item icon.
#include <string>

#include "paint.h"
#include "shapes.h"
#include "sprite_jobs.h"
#include "text.h"
#include "ui_glyphs.h"
#include "work_list.h"

namespace artgen {
namespace {

// Registers interface pictures as named jobs, each pairing a canvas size with a function that
// paints it through cairo. AddInterface paints nothing itself: the lambdas it hands over run
// later, when a job is given a context. The helpers before it hold the drawing shared by the panel
// and button families, whose members differ just in name and colour. Within a picture the order of
// calls is the stacking order, back to front, and y grows downwards.
constexpr Rgb kPlum = Hex(0x6B4C7A);

// Imitates a blur by stacking four faint rounded rectangles, largest first. Each step of i adds
// one unit at either side, lowers the top by one and the bottom by two. For i = 4 the sides reach
// 4 beyond the body and the bottom 11, while the top starts 7 below the body's. Where all four
// overlap, the 5 percent layers build up to about 19 percent. Callers draw the body afterwards to
// cover the middle.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r) {
    for (int i = 4; i >= 1; --i) {
        RoundedRect(cr, x - i, y + 3 + i, w + 2 * i, h + i, r + i);
        SetColour(cr, kPlum, 0.05);
        cairo_fill(cr);
    }
}

// The body is 6 shorter than it is wide, which leaves room for the shadow: at size 256 it runs
// from 10 to 246 across and 10 to 240 down, and the shadow ends at 251.
void Panel(cairo_t* cr, double size, Rgb edge) {
    const double m = 10;
    SoftShadow(cr, m, m, size - 2 * m, size - 2 * m - 6, 40);
    RoundedRect(cr, m, m, size - 2 * m, size - 2 * m - 6, 40);
    Paint p = Plain(edge, 4);
    p.gloss = false;
    DrawShape(cr, p);
    // The near-white face sits 12 inside the body on all four sides, so the edge colour is left as
    // an even frame. At size 256 it runs from 22 to 234 across and 22 to 228 down.
    RoundedRect(cr, m + 12, m + 12, size - 2 * m - 24, size - 2 * m - 30, 30);
    Paint inner = Plain(Hex(0xFFFDFB), 0);
    inner.gloss = false;
    inner.sheen = 0.05;
    DrawShape(cr, inner);
}

// A corner radius of half the body height turns both ends into half circles: h = 104 gives a body
// 88 high with radius 44.
void Pill(cairo_t* cr, double w, double h, Rgb colour) {
    SoftShadow(cr, 6, 6, w - 12, h - 16, (h - 16) / 2);
    RoundedRect(cr, 6, 6, w - 12, h - 16, (h - 16) / 2);
    Paint p = Plain(colour, 3.5);
    p.sheen = 0.35;
    DrawShape(cr, p);
    // The highlight is a smaller pill, because 0.16 is half of 0.32: a body 88 high gets a strip
    // about 28 high with radius 14.
    RoundedRect(cr, 20, 12, w - 40, (h - 16) * 0.32, (h - 16) * 0.16);
    SetColour(cr, Hex(0xFFFFFF), 0.35);
    cairo_fill(cr);
}

}  // namespace

void AddInterface(WorkList& list) {
    const std::string sheet = "Interface";
    AddSprite(list, "UI/0.png", sheet, 8, 8, [](cairo_t*) {});  // the empty slot shows nothing
    AddSprite(list, "UI/RemoveItem.png", sheet, 128, 128, [](cairo_t* cr) {
        Circle(cr, 64, 64, 46);
        Paint p = Plain(Hex(0xFFFFFF), 3);
        p.lineColour = Hex(0xC9B3C4);
        DrawShape(cr, p);
        Circle(cr, 64, 64, 30);
        // The move starts a new subpath, so no line joins the ring to the slash and one stroke
        // draws both. The slash ends lie about 29.7 from the centre, which makes them meet the
        // ring of radius 30.
        cairo_move_to(cr, 43, 85);
        cairo_line_to(cr, 85, 43);
        StrokeLine(cr, Hex(0xE8839B), 9);
    });
    struct Named {
        const char* name;
        std::uint32_t colour;
    };
    for (const Named& panel : {Named{"Panel", 0xFFC4DA}, Named{"PanelMint", 0xB5E6D2}, Named{"PanelLilac", 0xD5C6F5},
                               Named{"PanelSky", 0xB8DDF7}}) {
        // Captured by value below, because the job outlives this loop and its panel reference. The
        // buttons do the same.
        const Rgb edge = Hex(panel.colour);
        AddSprite(list, std::string("UI/") + panel.name + ".png", sheet, 256, 256,
                  [edge](cairo_t* cr) { Panel(cr, 256, edge); });
    }
    for (const Named& button :
         {Named{"Button", 0xFF9EC0}, Named{"ButtonMint", 0x8FDBBE}, Named{"ButtonSky", 0x8FC8F2},
          Named{"ButtonLemon", 0xFFDD7A}, Named{"ButtonLilac", 0xBBA4F0}, Named{"ButtonGrey", 0xCFC8D6}}) {
        const Rgb colour = Hex(button.colour);
        AddSprite(list, std::string("UI/") + button.name + ".png", sheet, 256, 104,
                  [colour](cairo_t* cr) { Pill(cr, 256, 104, colour); });
    }
    AddSprite(list, "UI/ButtonRound.png", sheet, 128, 128, [](cairo_t* cr) {
        Circle(cr, 64, 66, 52);
        Paint p = Plain(Hex(0xFF9EC0), 3.5);
        p.sheen = 0.35;
        DrawShape(cr, p);
    });
    AddSprite(list, "UI/BadgeAD.png", sheet, 112, 72, [](cairo_t* cr) {
        RoundedRect(cr, 6, 6, 100, 58, 20);
        Paint p = Plain(Hex(0x9C7CE3), 3);
        p.sheen = 0.35;
        DrawShape(cr, p);
        // A small triangle pointing right, centred on y = 35 like the badge body.
        SmoothClosed(cr, {{20, 22}, {34, 35}, {20, 48}}, 0.3);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
        DrawOutlinedText(cr, "AD", 66, 48, 30, Hex(0xFFFFFF), Hex(0x6B4FB8), 2.5);
    });
    AddSprite(list, "UI/BadgeNEW.png", sheet, 128, 96, [](cairo_t* cr) {
        Polyline pts;
        // Alternating full and 0.84 radii gives a burst with 12 points, stretched to an ellipse by
        // 58 across and 42 down. Point 0 is (122, 48) and point 1 about (111, 57). The count must
        // stay even, or two long points would meet where the outline closes.
        for (int i = 0; i < 24; ++i) {
            const double a = 2 * kPi * i / 24;
            const double r = i % 2 ? 0.84 : 1.0;
            pts.push_back({64 + 58 * r * std::cos(a), 48 + 42 * r * std::sin(a)});
        }
        SmoothClosed(cr, pts, 0.3);
        Paint p = Plain(Hex(0xFF7FA8), 3);
        p.sheen = 0.35;
        DrawShape(cr, p);
        DrawOutlinedText(cr, "NEW", 64, 58, 27, Hex(0xFFFFFF), Hex(0xD94C7E), 2.5);
    });
    AddSprite(list, "UI/PriceTag.png", sheet, 160, 72, [](cairo_t* cr) {
        SmoothClosed(cr, {{34, 8}, {150, 8}, {150, 64}, {34, 64}, {8, 36}}, 0.2);
        Paint p = Plain(Hex(0xFFE38A), 3);
        p.lineColour = Hex(0xC99A3B);
        DrawShape(cr, p);
        // The hole is painted white, not cut out, so it stays opaque on any background.
        Circle(cr, 30, 36, 6);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
        DrawCoin(cr, 54, 36, 17);
    });
    AddSprite(list, "UI/Coin.png", sheet, 128, 128, [](cairo_t* cr) { DrawCoin(cr, 64, 64, 54); });
    AddSprite(list, "UI/Birdlet.png", sheet, 128, 128, [](cairo_t* cr) {
        Circle(cr, 64, 64, 54);
        Paint p = Plain(Hex(0x9FD8F0), 3.5);
        p.lineColour = Hex(0x4F9CC2);
        p.sheen = 0.4;
        DrawShape(cr, p);
        DrawGlyph(cr, Glyph::Bird, 64, 66, 62, Hex(0xFFFFFF));
    });
    AddSprite(list, "UI/RateUsTag.png", sheet, 112, 112, [](cairo_t* cr) {
        Heart(cr, 56, 60, 96);
        Paint p = Plain(Hex(0xFF7FA8), 3);
        p.sheen = 0.35;
        DrawShape(cr, p);
        SoftStar(cr, 56, 54, 24, 11, 5);
        DrawShape(cr, Plain(Hex(0xFFE070), 2));
    });
    // The rewards: a heart for the claim burst, the wheel's pointer and the capsule machine
    // of the rows panel with its ball.
    AddSprite(list, "UI/Heart.png", sheet, 64, 64, [](cairo_t* cr) {
        Heart(cr, 32, 34, 54);
        Paint p = Plain(Hex(0xFF7FA8), 2.5);
        p.sheen = 0.4;
        DrawShape(cr, p);
    });
    AddSprite(list, "UI/WheelPointer.png", sheet, 96, 128, [](cairo_t* cr) {
        // The tip points down at x = 48, midway between the upper corners; the disc shares that
        // axis.
        SmoothClosed(cr, {{12, 22}, {84, 22}, {48, 118}}, 0.15);
        Paint p = Plain(Hex(0xFF7FA8), 4);
        p.sheen = 0.4;
        DrawShape(cr, p);
        Circle(cr, 48, 36, 12);
        DrawShape(cr, Plain(Hex(0xFFFFFF), 2));
    });
    AddSprite(list, "UI/GachaMachine.png", sheet, 192, 256, [](cairo_t* cr) {
        RoundedRect(cr, 36, 150, 120, 96, 22);
        Paint base = Plain(Hex(0xFF9EC0), 4);
        base.sheen = 0.35;
        DrawShape(cr, base);
        RoundedRect(cr, 76, 196, 40, 34, 10);
        DrawShape(cr, Plain(Hex(0xB0507A), 3));
        // The dome reaches down to y = 160 and the base starts at 150, so the dome has to come
        // after the base to overlap its top edge.
        Circle(cr, 96, 86, 74);
        Paint dome = Plain(Hex(0xEAF6FF), 4);
        dome.lineColour = Hex(0xA9CCF6);
        DrawShape(cr, dome);
        const Rgb balls[] = {Hex(0xFFD04D), Hex(0x8FDBBE), Hex(0xBBA4F0), Hex(0x8FC8F2), Hex(0xFF9E9E)};
        const Point at[] = {{66, 118}, {98, 126}, {128, 114}, {82, 92}, {114, 90}};
        // Colours and centres pair up by index, so both arrays need an entry for each pass. The
        // farthest ball lies about 44 from the dome's centre, and 44 + 17 stays within its radius
        // of 74. Later balls overlap earlier ones.
        for (int i = 0; i < 5; ++i) {
            Circle(cr, at[i].x, at[i].y, 17);
            DrawShape(cr, Plain(balls[i], 2.5));
        }
    });
    AddSprite(list, "UI/GachaBall.png", sheet, 64, 64, [](cairo_t* cr) {
        Circle(cr, 32, 32, 26);
        Paint p = Plain(Hex(0xFFD04D), 3);
        p.sheen = 0.45;
        DrawShape(cr, p);
        Heart(cr, 32, 34, 22);
        DrawShape(cr, Plain(Hex(0xFFFFFF), 0));
    });
    AddSprite(list, "UI/Lock.png", sheet, 96, 96, [](cairo_t* cr) {
        // Without a fresh subpath, cairo_arc would draw a line from any current point to the arc's
        // start. From pi to 2 pi the arc runs left to right over the top, from (30, 40) to (66,
        // 40).
        cairo_new_sub_path(cr);
        cairo_arc(cr, 48, 40, 18, kPi, 2 * kPi);
        StrokeLine(cr, Hex(0x8A7A99), 9);
        // The body's top edge is at y = 40, where the shackle ends, and it is drawn second to sit
        // over them.
        RoundedRect(cr, 20, 40, 56, 44, 10);
        DrawShape(cr, Plain(Hex(0xFFD56B), 3));
        Circle(cr, 48, 58, 6);
        SetColour(cr, Hex(0xA57A2E));
        cairo_fill(cr);
    });
}

}  // namespace artgen
