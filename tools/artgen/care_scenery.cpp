// The care mode's own pictures beyond the baby and its tools: the kitchen stove, the bed's
// blanket, the scratch card with its covered fields, and the narrator, a plump birdlet.
#include <string>
#include <tuple>

#include "backgrounds.h"
#include "canvas.h"
#include "paint.h"
#include "shapes.h"
#include "sprite_jobs.h"
#include "work_list.h"

namespace artgen {
namespace {

// Paints the stove, blanket, scratch card, its cover and the birdlet in fixed pixel coordinates,
// and queues them with two room windows as sprite jobs of one sheet group. The coordinates and the
// canvas sizes given in AddCareScenery belong together, so changing one means changing the other.
// Shapes go down back to front: a path is built and painted at once, and later shapes cover it.
void Stove(cairo_t* cr) {
    RoundedRect(cr, 20, 40, 360, 200, 26);
    DrawShape(cr, Plain(Hex(0xF4F1F8), 4));
    RoundedRect(cr, 20, 40, 360, 44, 20);
    DrawShape(cr, Plain(Hex(0xC9B8E8), 3));
    for (int i = 0; i < 4; ++i) {
        Circle(cr, 70 + i * 86, 62, 12);
        DrawShape(cr, Plain(Hex(0xFFB38A), 2.5));
    }
    RoundedRect(cr, 70, 110, 260, 110, 16);
    Paint door = Plain(Hex(0x7B6A96), 3.5);
    door.sheen = 0.4;
    DrawShape(cr, door);
    RoundedRect(cr, 100, 130, 200, 60, 10);
    DrawShape(cr, Plain(Hex(0xFFCF7A), 2));
    RoundedRect(cr, 120, 96, 160, 10, 5);
    DrawShape(cr, Plain(Hex(0xE8E1F2), 2));
    // A pot on top with a wisp of steam.
    RoundedRect(cr, 140, 4, 120, 40, 14);
    DrawShape(cr, Plain(Hex(0xFF9EC0), 3));
    SmoothOpen(cr, {{200, 2}, {190, -14}, {208, -24}});
    StrokeLine(cr, Hex(0xFFFFFF), 6, 0.8);
}

void Blanket(cairo_t* cr) {
    SmoothClosed(cr, {{20, 80}, {200, 40}, {380, 70}, {560, 40}, {740, 80}, {730, 420}, {30, 420}});
    Paint p = Plain(Hex(0xBBA4F0), 4);
    p.pattern = Pattern::Stars;
    p.patternInk = Hex(0xFFF6C8);
    p.patternSize = 40;
    DrawShape(cr, p);
    // The white band goes last: it hides the star pattern from y 60 to 130, while the crests of
    // the wavy edge at y 40 still show above it.
    RoundedRect(cr, 24, 60, 712, 70, 34);
    DrawShape(cr, Plain(Hex(0xFFFFFF), 3));
}

void ScratchCard(cairo_t* cr) {
    RoundedRect(cr, 10, 10, 880, 680, 60);
    Paint p = Plain(Hex(0xFF9EC0), 5);
    p.pattern = Pattern::Hearts;
    p.patternInk = Hex(0xFFFFFF);
    p.patternAlpha = 0.25;
    p.patternSize = 48;
    DrawShape(cr, p);
    RoundedRect(cr, 50, 200, 800, 300, 40);
    DrawShape(cr, Plain(Hex(0xFFF4F8), 3));
    for (int i = 0; i < 6; ++i) {
        // The first three sparkles run down the left side and the rest down the right, mirrored
        // about the middle (46 + 854 = 900). For i = 4 this gives x 854 and y 120 + 1 * 230 = 350,
        // half the card's height.
        Sparkle(cr, i < 3 ? 46 : 854, 120 + (i % 3) * 230, 22);
        SetColour(cr, Hex(0xFFF6C8));
        cairo_fill(cr);
    }
}

void ScratchCover(cairo_t* cr) {
    RoundedRect(cr, 8, 8, 194, 194, 40);
    Paint p = Plain(Hex(0xC7C2D2), 4);
    p.sheen = 0.5;
    p.pattern = Pattern::Dots;
    p.patternAlpha = 0.35;
    DrawShape(cr, p);
    Star(cr, 105, 105, 54, 24, 5);
    DrawShape(cr, Plain(Hex(0xFFFFFF), 2.5));
}

// The narrator: a round birdlet with a market basket.
void Narrator(cairo_t* cr) {
    Ellipse(cr, 150, 170, 110, 100);
    Paint body = Plain(Hex(0x8FC8F2), 4);
    body.sheen = 0.4;
    DrawShape(cr, body);
    Ellipse(cr, 150, 200, 64, 54);
    DrawShape(cr, Plain(Hex(0xEAF6FF), 2.5));
    Ellipse(cr, 60, 180, 30, 50);
    DrawShape(cr, Plain(Hex(0x6FAFE0), 3));
    // The eyes sit 32 units either side of the body's axis at x 150, but both glints shift by +4
    // instead of being mirrored, so the light seems to come from one side.
    for (double x : {118.0, 182.0}) {
        Circle(cr, x, 140, 14);
        DrawShape(cr, Plain(Hex(0x3E2F4F), 0));
        Circle(cr, x + 4, 135, 4);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 136, 162);
    cairo_line_to(cr, 164, 162);
    cairo_line_to(cr, 150, 182);
    cairo_close_path(cr);
    DrawShape(cr, Plain(Hex(0xFFC97F), 2.5));
    Heart(cr, 150, 58, 40);
    DrawShape(cr, Plain(Hex(0xFF9EC0), 2.5));
    RoundedRect(cr, 200, 200, 80, 60, 14);
    Paint basket = Plain(Hex(0xE3B992), 3);
    basket.pattern = Pattern::Checks;
    basket.patternAlpha = 0.3;
    DrawShape(cr, basket);
}

}  // namespace

void AddCareScenery(WorkList& list) {
    const std::string sheet = "Care Scenery";
    AddSprite(list, "Care/Stove.png", sheet, 400, 260, Stove);
    AddSprite(list, "Care/Blanket.png", sheet, 760, 440, Blanket);
    AddSprite(list, "Care/ScratchCard.png", sheet, 900, 700, ScratchCard);
    AddSprite(list, "Care/ScratchCover.png", sheet, 210, 210, ScratchCover);
    AddSprite(list, "Care/Narrator.png", sheet, 300, 300, Narrator);
    // The rooms' windows in the light their backdrops lack, laid over the whole backdrop.
    constexpr double kRoomScale = 0.75;  // as the backdrops
    // 720 * 0.75 = 540 and 1280 * 0.75 = 960, so the casts lose nothing here; another scale may be
    // cut down to whole pixels.
    const int roomW = static_cast<int>(kBackgroundWidth * kRoomScale);
    const int roomH = static_cast<int>(kBackgroundHeight * kRoomScale);
    for (const auto& [address, room, night] :
         {std::tuple{"Care/LivingRoomNight.png", 1, true}, std::tuple{"Care/BedRoomDay.png", 3, false}}) {
        // Room and night are captured by value, so the job stays valid after the loop's variables
        // are gone.
        AddSprite(list, address, sheet, roomW, roomH, [room, night](cairo_t* cr) {
            // The window is drawn in full 720 by 1280 units and shrunk onto the 540 by 960 canvas;
            // without the scale its right and lower parts would be cut off.
            cairo_scale(cr, kRoomScale, kRoomScale);
            DrawRoomWindow(cr, room, night, kBackgroundWidth, kBackgroundHeight);
        });
    }
}

}  // namespace artgen
