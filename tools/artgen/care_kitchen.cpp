// The kitchen's panels and particles: the open recipe book and the inside of
// the fridge (both backdrops with calm, empty middles, because cards and food
// tiles are drawn over them) and the puff that rises while cooking.
#include <string>
#include <tuple>

#include "paint.h"
#include "shapes.h"
#include "sprite_jobs.h"
#include "work_list.h"

namespace artgen {
namespace {

constexpr Rgb kPage = Hex(0xFFF9EE);

void RecipeBook(cairo_t* cr) {
    // The cover, with the page block's edges showing on the right and below.
    RoundedRect(cr, 14, 14, 952, 1332, 56);
    Paint cover = Plain(Hex(0xF58FA8), 6);
    cover.pattern = Pattern::Hearts;
    cover.patternInk = Hex(0xFFFFFF);
    cover.patternAlpha = 0.18;
    cover.patternSize = 70;
    DrawShape(cr, cover);
    for (int i = 3; i >= 1; --i) {
        RoundedRect(cr, 58 + i * 3, 40 + i * 4, 872, 1272, 30);
        Paint edge = Plain(Darken(kPage, 0.04 * i), 2.5);
        edge.gloss = false;
        DrawShape(cr, edge);
    }
    RoundedRect(cr, 58, 40, 872, 1272, 30);
    Paint page = Plain(kPage, 3);
    page.sheen = 0.35;
    page.gloss = false;
    page.lineColour = Hex(0xE4CBB8);
    DrawShape(cr, page);
    // Spiral rings binding the page on the left.
    for (int i = 0; i < 14; ++i) {
        const double y = 100 + i * 88;
        RoundedRect(cr, 30, y, 56, 18, 9);
        DrawShape(cr, Plain(Hex(0xD9D4E6), 2.5));
        Circle(cr, 80, y + 9, 6);
        SetColour(cr, Hex(0xC9B3A8));
        cairo_fill(cr);
    }
    // A ribbon bookmark hanging over the top edge and out below the book.
    cairo_move_to(cr, 800, 0);
    cairo_line_to(cr, 844, 0);
    cairo_line_to(cr, 844, 130);
    cairo_line_to(cr, 822, 112);
    cairo_line_to(cr, 800, 130);
    cairo_close_path(cr);
    DrawShape(cr, Plain(Hex(0x9BD8C8), 3));
    cairo_move_to(cr, 820, 1312);
    cairo_curve_to(cr, 826, 1330, 836, 1340, 842, 1360);
    cairo_line_to(cr, 872, 1360);
    cairo_curve_to(cr, 866, 1340, 856, 1328, 850, 1312);
    cairo_close_path(cr);
    DrawShape(cr, Plain(Hex(0x9BD8C8), 3));
    // Small doodles kept to the top and bottom margins.
    for (int i = 0; i < 5; ++i) {
        Heart(cr, 330 + i * 80, 1290, 18);
        SetColour(cr, Hex(0xFFC2D2), 0.8);
        cairo_fill(cr);
    }
    for (int i = 0; i < 4; ++i) {
        Sparkle(cr, 170 + i * 170, 72, 12);
        SetColour(cr, Hex(0xFFD98A), 0.8);
        cairo_fill(cr);
    }
}

void FridgeInside(cairo_t* cr) {
    constexpr double kW = 1000, kH = 760;
    // The door frame, then the lit back wall and its two side walls in perspective.
    RoundedRect(cr, 0, 0, kW, kH, 48);
    Paint frame = Plain(Hex(0xF7FBFF), 0);
    frame.gloss = false;
    DrawShape(cr, frame);
    RoundedRect(cr, 30, 30, kW - 60, kH - 60, 30);
    Paint inside = Plain(Hex(0xE4F6EF), 3);
    inside.sheen = 0.45;
    inside.gloss = false;
    inside.lineColour = Hex(0xB8DCCF);
    DrawShape(cr, inside);
    for (int s : {0, 1}) {
        const double x0 = s ? kW - 30 : 30, x1 = s ? kW - 90 : 90;
        cairo_move_to(cr, x0, 60);
        cairo_line_to(cr, x1, 90);
        cairo_line_to(cr, x1, kH - 90);
        cairo_line_to(cr, x0, kH - 60);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xCDEBE0), 0.7);
        cairo_fill(cr);
    }
    // The lamp's glow from the top middle.
    cairo_pattern_t* glow = cairo_pattern_create_radial(kW / 2, 40, 0, kW / 2, 40, 420);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.92, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    RoundedRect(cr, 30, 30, kW - 60, kH - 60, 30);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    RoundedRect(cr, kW / 2 - 70, 34, 140, 22, 11);
    DrawShape(cr, Plain(Hex(0xFFFBE0), 2.5));
    // Two glass shelves, a pale front edge each.
    for (double y : {262.0, 496.0}) {
        cairo_move_to(cr, 90, y - 14);
        cairo_line_to(cr, kW - 90, y - 14);
        cairo_line_to(cr, kW - 40, y + 8);
        cairo_line_to(cr, 40, y + 8);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xFFFFFF), 0.55);
        cairo_fill(cr);
        RoundedRect(cr, 40, y + 6, kW - 80, 14, 7);
        Paint edge = Plain(Hex(0xF4FCFF), 2.5);
        edge.lineColour = Hex(0xA9D4E4);
        edge.gloss = false;
        DrawShape(cr, edge);
    }
    // The crisper drawer's front along the bottom.
    RoundedRect(cr, 60, kH - 100, kW - 120, 58, 20);
    Paint drawer = Plain(Hex(0xD6F0FA), 2.5);
    drawer.lineColour = Hex(0xA9D4E4);
    drawer.gloss = false;
    DrawShape(cr, drawer);
    RoundedRect(cr, kW / 2 - 60, kH - 84, 120, 12, 6);
    SetColour(cr, Hex(0xFFFFFF), 0.9);
    cairo_fill(cr);
}

void CookPuff(cairo_t* cr) {
    // A soft cloud that fades at its edge, with a twinkle in it.
    cairo_pattern_t* soft = cairo_pattern_create_radial(48, 50, 6, 48, 50, 44);
    cairo_pattern_add_color_stop_rgba(soft, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(soft, 0.6, 0.97, 0.94, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(soft, 1, 0.93, 0.9, 1, 0);
    cairo_set_source(cr, soft);
    Cloud(cr, 48, 52, 84, 68);
    cairo_fill(cr);
    cairo_pattern_destroy(soft);
    Sparkle(cr, 48, 46, 30);
    SetColour(cr, Hex(0xFFE9A0));
    cairo_fill(cr);
    for (const auto& [x, y, size] : {std::tuple{74.0, 24.0, 12.0}, {20.0, 66.0, 9.0}}) {
        Sparkle(cr, x, y, size);
        SetColour(cr, Hex(0xFFD0E0));
        cairo_fill(cr);
    }
}

}  // namespace

void AddKitchenPanels(WorkList& list) {
    const std::string sheet = "Care Kitchen";
    AddSprite(list, "Care/RecipeBook.png", sheet, 980, 1360, RecipeBook);
    AddSprite(list, "Care/FridgeInside.png", sheet, 1000, 760, FridgeInside);
    AddSprite(list, "Care/CookPuff.png", sheet, 96, 96, CookPuff);
}

}  // namespace artgen
