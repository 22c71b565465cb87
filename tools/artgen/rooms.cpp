// The care baby's room backdrops (the care library's "Background" label):
// living room, bathroom, bedroom, kitchen, nursery and playroom.
#include "backgrounds.h"
#include "look.h"
#include "paint.h"
#include "props.h"
#include "scenery.h"
#include "shapes.h"

namespace artgen {
namespace {

// A prop of one furniture kind, in the colourway of the variant.
int FurnitureOf(int kind, int variant) { return 1 + kind + 16 * (variant % 9); }
// Numbers run in rounds of sixteen, one per kind, so adding 16 keeps the kind and moves to its
// next colourway. Kind 7 with variant 2 gives 1 + 7 + 32 = 40, and variant 6 wraps round to the
// first colourway. A kind must stay within 0..15, or it would land on another kind in the next
// round.
int SmallThingOf(int kind, int variant) { return 1 + kind + 16 * (variant % 6); }

// The window of the living room (room 0) and of the bedroom (room 2); the backdrops show the
// living room by day and the bedroom by night, the other light is a picture of its own.
void RoomWindow(cairo_t* cr, int room, int variant, const Palette& pal, double w, double h, bool night) {
    const Sky nightSky{Hex(0x4A4F8A), Hex(0x9C86D6)};
    // Every room other than 0 takes the second branch, so the bedroom's position doubles as the
    // fallback. DrawRoom calls this for rooms 0 and 2 only.
    if (room == 0)
        Window(cr, w * 0.56, h * 0.14, w * 0.32, h * 0.2, night ? nightSky : SkyOf(variant), Hex(0xFFFFFF), pal.accent,
               night);
    else
        Window(cr, w * 0.12, h * 0.14, w * 0.3, h * 0.2, night ? nightSky : SkyOf(variant), Hex(0xFFFFFF), pal.accent,
               false);
}

}  // namespace

// Splits the number and looks up the palette exactly as DrawRoom does, so the window matches the
// one in backdrop `number` in place and accent colour. Pass the backdrop's own width and height,
// since the position is a fraction of them. Keep the two functions in step when either changes.
void DrawRoomWindow(cairo_t* cr, int number, bool night, double w, double h) {
    const int room = (number - 1) % 6;
    RoomWindow(cr, room, (number - 1) / 6, LookFor("room", number, 1).palette, w, h, night);
}

void DrawRoom(cairo_t* cr, int number, double w, double h) {
    // Numbers start at 1 and cycle through the six rooms, and the variant counts finished rounds:
    // number 9 gives room 2, variant 1, the second bedroom.
    const int room = (number - 1) % 6;
    const int variant = (number - 1) / 6;
    // One family is enough because the switch below picks the room; just the palette of the look
    // is used.
    const Look look = LookFor("room", number, 1);
    const Palette& pal = look.palette;
    static constexpr Pattern kPapers[] = {Pattern::Stripes, Pattern::Dots, Pattern::Stars, Pattern::Hearts,
                                          Pattern::Checks};
    // Wall and floor meet here. Props are placed relative to this line and painted after both
    // surfaces, as many of them overlap the join.
    const double floorY = h * 0.66;
    // Used by the living room alone; the other rooms fix their own pattern. Number 1 gets stripes,
    // 7 dots, and 31 stripes again.
    const Pattern paper = kPapers[variant % 5];
    switch (room) {
        case 0:  // living room
            Wallpaper(cr, w, floorY, Mix(pal.main, Hex(0xFFF8EE), 0.55), paper, pal.trim, 60);
            WoodFloor(cr, w, floorY, h - floorY, Hex(0xE3B992));
            RoomWindow(cr, room, variant, pal, w, h, false);
            DrawSmallThing(cr, SmallThingOf(7, variant), w * 0.22, h * 0.26, w * 0.2);
            DrawFurniture(cr, FurnitureOf(1, variant), w * 0.32, floorY + h * 0.04, w * 0.5);
            DrawFurniture(cr, FurnitureOf(9, variant), w * 0.85, floorY - h * 0.02, w * 0.32);
            break;
        case 1:  // bathroom
            Wallpaper(cr, w, floorY, Mix(pal.main, Hex(0xEAF6FF), 0.6), Pattern::Checks, Hex(0xFFFFFF), 70);
            TileFloor(cr, w, floorY, h - floorY, Hex(0xFFFFFF), Mix(pal.main, Hex(0xFFFFFF), 0.5));
            RoundedRect(cr, w * 0.6, h * 0.12, w * 0.26, h * 0.2, 60);
            DrawShape(cr, Plain(Hex(0xDDF1FF), 5));
            Gleam(cr, 0.3, 0.25, 0.25, 0.1, 0.9);
            cairo_new_path(cr);
            DrawFurniture(cr, FurnitureOf(14, variant), w * 0.36, floorY + h * 0.03, w * 0.56);
            break;
        case 2:  // bedroom at night light
            Wallpaper(cr, w, floorY, Mix(pal.main, Hex(0xE6DDF7), 0.5), Pattern::Stars, Hex(0xFFF6C8), 64);
            WoodFloor(cr, w, floorY, h - floorY, Hex(0xD7B79A));
            RoomWindow(cr, room, variant, pal, w, h, true);
            DrawFurniture(cr, FurnitureOf(0, variant), w * 0.62, floorY + h * 0.02, w * 0.56);
            DrawSmallThing(cr, SmallThingOf(9, variant), w * 0.14, floorY - h * 0.03, w * 0.16);
            break;
        case 3:  // kitchen
            Wallpaper(cr, w, floorY, Mix(pal.main, Hex(0xFFF6E4), 0.6), Pattern::Checks, pal.trim, 56);
            TileFloor(cr, w, floorY, h - floorY, Mix(pal.main, Hex(0xFFFFFF), 0.6), Hex(0xFFFFFF));
            // Starting left of the picture hides the rounded left corners, so the counter seems to
            // run on past the edge. Its base reaches 0.01h below the floor line, leaving no strip
            // of wall under it.
            RoundedRect(cr, -10, floorY - h * 0.16, w * 0.7, h * 0.17, 10);
            DrawShape(cr, Plain(Mix(pal.main, Hex(0xFFFFFF), 0.2), 4));
            // Painted after the counter body to cover its top edge by 0.01h, and reaching 0.02w
            // further right as an overhang.
            RoundedRect(cr, -10, floorY - h * 0.18, w * 0.72, h * 0.03, 6);
            DrawShape(cr, Plain(Hex(0xFFFFFF), 4));
            for (int i = 0; i < 3; ++i) {
                RoundedRect(cr, w * (0.04 + 0.22 * i), h * 0.12, w * 0.18, h * 0.13, 10);
                DrawShape(cr, Plain(Mix(pal.main, Hex(0xFFFFFF), 0.35), 4));
            }
            DrawFurniture(cr, FurnitureOf(13, variant), w * 0.84, floorY - h * 0.07, w * 0.4);
            DrawSmallThing(cr, SmallThingOf(13, variant), w * 0.3, floorY - h * 0.21, w * 0.12);
            break;
        case 4:  // nursery with a mobile
            Wallpaper(cr, w, floorY, Mix(pal.main, Hex(0xFFF4F8), 0.6), Pattern::Hearts, Hex(0xFFFFFF), 60);
            WoodFloor(cr, w, floorY, h - floorY, Hex(0xEBCBA9));
            cairo_move_to(cr, w * 0.5, 0);
            cairo_line_to(cr, w * 0.5, h * 0.1);
            // A second move_to starts a separate line, so cord and bar share one stroke without
            // being joined.
            cairo_move_to(cr, w * 0.3, h * 0.1);
            cairo_line_to(cr, w * 0.7, h * 0.1);
            StrokeLine(cr, Hex(0x9C86A6), 3);
            // Hangs figures at 0.3, 0.5 and 0.7 of the width: both ends of the bar and its middle,
            // where the moon goes. Each string is stroked before its figure's path begins, because
            // StrokeLine clears the path.
            for (int i = 0; i < 3; ++i) {
                const double x = w * (0.3 + 0.2 * i);
                cairo_move_to(cr, x, h * 0.1);
                cairo_line_to(cr, x, h * 0.15);
                StrokeLine(cr, Hex(0x9C86A6), 2);
                if (i == 1)
                    Moon(cr, x, h * 0.18, 22);
                else
                    SoftStar(cr, x, h * 0.18, 22, 10, 5);
                DrawShape(cr, Plain(i == 1 ? Hex(0xFFF0A8) : pal.accent, 3));
            }
            DrawSmallThing(cr, SmallThingOf(5, variant), w * 0.8, floorY + h * 0.02, w * 0.22);
            DrawSmallThing(cr, SmallThingOf(15, variant), w * 0.18, floorY + h * 0.03, w * 0.2);
            break;
        default:  // playroom
            Wallpaper(cr, w, floorY, Mix(pal.main, Hex(0xF2FFF6), 0.55), Pattern::Dots, pal.trim, 50);
            WoodFloor(cr, w, floorY, h - floorY, Hex(0xE3B992));
            DrawFurniture(cr, FurnitureOf(6, variant), w * 0.2, floorY - h * 0.1, w * 0.36);
            DrawSmallThing(cr, SmallThingOf(11, variant), w * 0.78, floorY + h * 0.02, w * 0.2);
            DrawSmallThing(cr, SmallThingOf(12, variant), w * 0.84, h * 0.3, w * 0.16);
            // Flags are a fixed 60 pixels wide while their spacing is 0.15w, so they just touch at
            // a width of 400 and stand apart on wider pictures.
            for (int i = 0; i < 7; ++i) {  // bunting
                const double x = w * (0.05 + 0.15 * i);
                cairo_move_to(cr, x - 30, h * 0.06);
                cairo_line_to(cr, x + 30, h * 0.06);
                cairo_line_to(cr, x, h * 0.11);
                cairo_close_path(cr);
                DrawShape(cr, Plain(i % 2 ? pal.accent : Hex(0xFFE070), 3));
            }
            break;
    }
}

}  // namespace artgen
