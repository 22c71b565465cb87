// The grocery store seen from the map, and the icons of its aisles.
#include <string>

#include "care_food_kit.h"
#include "paint.h"
#include "shapes.h"
#include "sprite_jobs.h"
#include "work_list.h"

namespace artgen {
namespace {

// Paints the shop's street view, its counter and one badge icon per aisle, and queues them as
// sprite jobs of one sheet group. Most aisle icons come from the kAisles table through AisleIcon,
// which fetches its pictures by name from DrawCareFood; Mercearia draws its own jar and can on the
// same badge. The awning and wood colours are shared between the street view and the counter, so a
// change shows in both. Each drawer works back to front in the pixel size registered for it in
// AddCareStore.
constexpr Rgb kAwning = Hex(0x8FD9B6);
constexpr Rgb kWall = Hex(0xFFF1DE);
constexpr Rgb kWood = Hex(0xD9A06C);

// (x, y) is the top left corner of the box, not of the fruit, which rises above it. The fruit is
// drawn first so that the box hides its lower part.
void Crate(cairo_t* cr, double x, double y, double w, double h, Rgb fruit) {
    for (int i = 0; i < 4; ++i) {  // fruit heaped above the crate's rim
        // With x = 92, y = 204 and w = 80 the centres run from x 106.4 to 156.8, alternately at y
        // 202 and 196. They are 16.8 apart with a radius of 10.4, so neighbours overlap into a
        // heap.
        Circle(cr, x + w * (0.18 + i * 0.21), y - 2 + (i % 2) * -6, w * 0.13);
        DrawShape(cr, Plain(fruit, 2.5));
    }
    RoundedRect(cr, x, y, w, h, 5);
    DrawShape(cr, Plain(kWood, 3));
    cairo_move_to(cr, x + 4, y + h / 2);
    cairo_line_to(cr, x + w - 4, y + h / 2);
    StrokeLine(cr, Darken(kWood, 0.2), 2.5);
}

void StoreFront(cairo_t* cr) {
    // Wall and roof.
    RoundedRect(cr, 40, 70, 660, 182, 14);
    Paint wall = Plain(kWall, 4);
    wall.sheen = 0.15;
    DrawShape(cr, wall);
    RoundedRect(cr, 24, 50, 692, 34, 14);
    DrawShape(cr, Plain(Hex(0xF2A0B4), 4));
    // The sign over the awning: an apple on a round board.
    RoundedRect(cr, 300, 4, 140, 58, 24);
    DrawShape(cr, Plain(Hex(0xFFFFFF), 4));
    // The two foods sit 28 either side of the sign's centre at x 370; at 54 across their boxes
    // leave a gap of 2. A name DrawCareFood doesn't know leaves its place blank.
    DrawCareFood(cr, "Maca", 342, 33, 54);
    DrawCareFood(cr, "Banana", 398, 33, 54);
    // Window with fruit crates, and the door.
    RoundedRect(cr, 76, 142, 372, 96, 12);
    Paint glass = Plain(Hex(0xCFEFFA), 4);
    glass.sheen = 0.5;
    DrawShape(cr, glass);
    Crate(cr, 92, 204, 80, 30, Hex(0xF2505E));
    Crate(cr, 184, 204, 80, 30, Hex(0xFFA23A));
    Crate(cr, 276, 204, 80, 30, Hex(0x8FD65A));
    // Narrower than the other crates: it ends at x 436, where a width of 80 would reach the
    // window's right edge at 448.
    Crate(cr, 368, 204, 68, 30, Hex(0xA77BDB));
    for (double x : {120.0, 250.0}) {
        cairo_move_to(cr, x, 160);
        cairo_line_to(cr, x + 30, 150);
        StrokeLine(cr, Hex(0xFFFFFF), 6, 0.7);
    }
    RoundedRect(cr, 500, 132, 150, 120, 16);
    DrawShape(cr, Plain(Hex(0xB58AD8), 4));
    RoundedRect(cr, 520, 148, 110, 52, 14);
    DrawShape(cr, Plain(Hex(0xCFEFFA), 3));
    Circle(cr, 620, 214, 7);
    DrawShape(cr, Plain(Hex(0xFFD56B), 2.5));
    Heart(cr, 575, 174, 26);
    DrawShape(cr, Plain(Hex(0xFF8FAB), 2));
    // Striped, scalloped awning.
    constexpr int kStripes = 12;
    constexpr double kLeft = 44, kWidth = 652, kTop = 86, kDrop = 40;
    // Each stripe is 652 / 12 = 54.33 wide, so its scallop has a radius of 27.17 and hangs down to
    // about y 153. That overlaps the tops of the window (y 142) and the door (y 132), which is why
    // the awning comes after them.
    const double stripe = kWidth / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        const double x = kLeft + i * stripe;
        cairo_move_to(cr, x, kTop);
        cairo_line_to(cr, x + stripe, kTop);
        cairo_line_to(cr, x + stripe, kTop + kDrop);
        // With y pointing down, the arc from 0 to kPi swings through the bottom, from the right
        // corner to the left one. It starts where the last line ended, so the outline has no extra
        // edge.
        cairo_arc(cr, x + stripe / 2, kTop + kDrop, stripe / 2, 0, kPi);
        cairo_close_path(cr);
        Paint p = Plain(i % 2 ? Hex(0xFFFFFF) : kAwning, 3);
        p.gloss = false;
        DrawShape(cr, p);
    }
    // A flower pot by the door and a crate on the pavement.
    RoundedRect(cr, 664, 214, 30, 36, 6);
    DrawShape(cr, Plain(Hex(0xF2A07A), 3));
    Flower(cr, 679, 200, 16, 5);
    DrawShape(cr, Plain(Hex(0xFF9EC0), 2.5));
    Circle(cr, 679, 200, 5);
    DrawShape(cr, Plain(Hex(0xFFE070), 1.5));
}

// The strings are held as bare pointers, so they must outlive the table; literals do. The name
// becomes part of the output path, while back and front are keys for DrawCareFood.
struct Aisle {
    const char* name;
    Rgb badge;
    const char* back;   // foods drawn behind
    const char* front;  // and in front
};

void AisleIcon(cairo_t* cr, const Aisle& a) {
    RoundedRect(cr, 10, 10, 140, 140, 40);
    Paint badge = Plain(a.badge, 3.5);
    badge.sheen = 0.35;
    DrawShape(cr, badge);
    DrawCareFood(cr, a.back, 60, 68, 96);
    // Each food is 96 across and the second is shifted by 40 and 26, so it covers the lower right
    // of the first. Together they span x 12 to 148, within the badge.
    DrawCareFood(cr, a.front, 100, 94, 96);
}

// Mercearia has no single food of its own: a jam jar and a tin can.
void Mercearia(cairo_t* cr) {
    RoundedRect(cr, 10, 10, 140, 140, 40);
    Paint badge = Plain(Hex(0xFFE3A8), 3.5);
    badge.sheen = 0.35;
    DrawShape(cr, badge);
    RoundedRect(cr, 26, 46, 56, 74, 14);
    DrawShape(cr, Plain(Hex(0xE8506A), 3));
    RoundedRect(cr, 32, 70, 44, 30, 6);
    DrawShape(cr, Plain(Hex(0xFFF6E4), 2));
    Heart(cr, 54, 85, 20);
    DrawShape(cr, Plain(Hex(0xFF8FAB), 1.5));
    // The lid is 4 wider than the jar on each side and comes after it, covering the jar's top edge
    // at y 46.
    RoundedRect(cr, 22, 32, 64, 18, 6);
    Paint lid = Plain(Hex(0xFFFFFF), 3);
    lid.pattern = Pattern::Checks;
    lid.patternInk = Hex(0xF2657E);
    lid.patternSize = 8;
    lid.patternAlpha = 0.7;
    DrawShape(cr, lid);
    RoundedRect(cr, 80, 62, 58, 74, 10);
    DrawShape(cr, Plain(Hex(0xC9C4DA), 3));
    RoundedRect(cr, 80, 76, 58, 44, 0);
    DrawShape(cr, Plain(Hex(0x8EC5F2), 2));
    // The ellipse's half width of 29 matches half the can's 58, turning the flat rectangle into a
    // cylinder seen from slightly above.
    Ellipse(cr, 109, 62, 29, 7);
    DrawShape(cr, Plain(Hex(0xE4E0EE), 3));
    SoftStar(cr, 109, 98, 13, 6, 5);
    DrawShape(cr, Plain(Hex(0xFFE070), 2));
}

constexpr Aisle kAisles[] = {
    {"Bebidas", Hex(0xBFE3F8), "Agua", "Cola"},      {"Carnes", Hex(0xFFC8D0), "Carne", "Frango"},
    {"Hortifruti", Hex(0xCDEFB8), "Salada", "Maca"}, {"Laticinios", Hex(0xDCEBFF), "Leite", "Queijo"},
    {"Padaria", Hex(0xFFE0C2), "Biscoito", "Pao"},
};

// The grocer's counter, across the store window: he stands behind it.
void Counter(cairo_t* cr) {
    RoundedRect(cr, 4, 26, 952, 80, 10);
    Paint front = Plain(kAwning, 4);
    front.pattern = Pattern::Stripes;
    front.patternInk = Hex(0xFFFFFF);
    front.patternAlpha = 0.35;
    front.patternSize = 44;
    DrawShape(cr, front);
    // Drawn after the front, whose upper 10 pixels (y 26 to 36) it covers, so that no gap shows
    // between them.
    RoundedRect(cr, 0, 6, 960, 30, 12);
    Paint top = Plain(kWood, 4);
    top.sheen = 0.35;
    DrawShape(cr, top);
}

}  // namespace

void AddCareStore(WorkList& list) {
    const std::string sheet = "Care Store";
    AddSprite(list, "Care/StoreFront.png", sheet, 740, 260, StoreFront);
    AddSprite(list, "Care/StoreCounter.png", sheet, 960, 110, Counter);
    // The lambda keeps a reference to an element of kAisles, which has static storage, so it stays
    // valid after the loop. Looping over a local copy of the table would leave it dangling.
    for (const Aisle& aisle : kAisles)
        AddSprite(list, std::string("Care/Aisles/") + aisle.name + ".png", sheet, 160, 160,
                  [&aisle](cairo_t* cr) { AisleIcon(cr, aisle); });
    AddSprite(list, "Care/Aisles/Mercearia.png", sheet, 160, 160, Mercearia);
}

}  // namespace artgen
