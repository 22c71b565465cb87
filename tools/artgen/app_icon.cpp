#include "app_icon.h"

#include <cstdio>
#include <string>

#include "paint.h"
#include "png_writer.h"
#include "shapes.h"

namespace artgen {

// Drawn on a 512 grid and scaled, so every size is the same picture; the outline is kept
// thicker at small sizes so the tile still reads against a dark panel.
Canvas DrawAppIcon(int side) {
    Canvas canvas(side, side);
    cairo_t* cr = canvas.Context();
    const double scale = side / 512.0;
    cairo_scale(cr, scale, scale);
    const double line = side <= 32 ? 22 : 12;

    Paint tile = Plain(Hex(0xF58DB4), line);
    tile.sheen = 0.35;
    RoundedRect(cr, 28, 28, 456, 456, 110);
    DrawShape(cr, tile);

    Paint star = Plain(Hex(0xFFF6C2), line * 0.8);
    star.lineColour = Hex(0xC9607F);
    SoftStar(cr, 256, 272, 190, 92, 5);
    DrawShape(cr, star);

    if (side >= 48) {
        Paint sparkle = Plain(Hex(0xFFFFFF), 0);
        Sparkle(cr, 402, 120, 56);
        DrawShape(cr, sparkle);
        Sparkle(cr, 118, 400, 34);
        DrawShape(cr, sparkle);
        Paint cheek = Plain(Hex(0xF7A1BE), 0);
        cheek.gloss = false;
        Circle(cr, 196, 300, 20);
        DrawShape(cr, cheek);
        Circle(cr, 316, 300, 20);
        DrawShape(cr, cheek);
    }
    // A smiling face makes the star a character of the game rather than a rating.
    SetColour(cr, Hex(0x7A3B55));
    Circle(cr, 214, 258, side <= 32 ? 20 : 15);
    cairo_fill(cr);
    Circle(cr, 298, 258, side <= 32 ? 20 : 15);
    cairo_fill(cr);
    if (side > 24) {
        cairo_set_line_width(cr, side <= 48 ? 16 : 10);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_arc(cr, 256, 292, 34, 0.25 * 3.14159265, 0.75 * 3.14159265);
        cairo_stroke(cr);
    }
    return canvas;
}

bool WriteAppIcons(const std::filesystem::path& root) {
    bool allWritten = true;
    for (const int side : AppIconSizes()) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        const auto folder = root / "hicolor" / size / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (!WritePng(DrawAppIcon(side), folder / "twinkleling.png")) {
            std::fprintf(stderr, "artgen: could not write the %s icon\n", size.c_str());
            allWritten = false;
        }
    }
    return allWritten;
}

}  // namespace artgen
