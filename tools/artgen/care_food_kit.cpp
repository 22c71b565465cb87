/*
 * Finds a care food by name and draws it, queues a sprite for each food, and supplies the paint
 * and small details that food drawers share. The lookup and the queueing walk the same family
 * tables, so an entry added to a table reaches both. Each queued callback holds just the name and
 * goes back through DrawCareFood to find its drawer.
 */
#include "care_food_kit.h"

#include <string>

#include "props.h"
#include "shapes.h"
#include "sprite_jobs.h"
#include "work_list.h"

namespace artgen {

namespace {
constexpr std::span<const FoodPicture> (*kFamilies[])() = {CareGroceries, CareProduce, CareDishes, CareDrinks,
                                                           CareSweets};
}  // namespace

void DrawCareFood(cairo_t* cr, std::string_view name, double cx, double cy, double size) {
    for (auto family : kFamilies)
        for (const FoodPicture& food : family())
            if (name == food.name) {
                // EnterBox must leave one saved state behind, which the restore after the drawing
                // undoes.
                EnterBox(cr, cx, cy, size);
                food.draw(cr);
                cairo_restore(cr);
                return;
            }
}

void AddCareFoods(WorkList& list) {
    for (auto family : kFamilies)
        for (const FoodPicture& food : family()) {
            const std::string name = food.name;
            AddSprite(list, "Care/Food/" + name + ".png", "Care Food", 200, 200,
                      [name](cairo_t* cr) { DrawCareFood(cr, name, 100, 100, 200); });
            // This relies on AddSprite having just appended the picture, so nothing may be added
            // in between.
            list.pictures.back().sheetCell = 120;  // the size the fridge and the store show them at
        }
}

Paint FoodPaint(Rgb fill) { return Plain(fill, kFoodLine); }

void FoodFace(cairo_t* cr, double x, double y, double s) {
    Circle(cr, x - 6 * s, y, 2.2 * s);
    Circle(cr, x + 6 * s, y, 2.2 * s);
    Fill(cr, kFoodInk);
    // Both glints shift by 0.7 right and 0.8 up, so the eyes seem lit from one side.
    Circle(cr, x - 5.3 * s, y - 0.8 * s, 0.8 * s);
    Circle(cr, x + 6.7 * s, y - 0.8 * s, 0.8 * s);
    Fill(cr, Hex(0xFFFFFF));
    cairo_move_to(cr, x - 2.5 * s, y + 2.5 * s);
    cairo_curve_to(cr, x - 1 * s, y + 4.8 * s, x + 1 * s, y + 4.8 * s, x + 2.5 * s, y + 2.5 * s);
    StrokeLine(cr, kFoodInk, 1.3 * s);
    Ellipse(cr, x - 10.5 * s, y + 4 * s, 2.8 * s, 1.8 * s);
    Ellipse(cr, x + 10.5 * s, y + 4 * s, 2.8 * s, 1.8 * s);
    Fill(cr, Hex(0xFF8FAB), 0.6);
}

void FoodPlate(cairo_t* cr, double cy, double rx, double ry) {
    Ellipse(cr, 0, cy, rx, ry);
    Paint plate = FoodPaint(Hex(0xFFFFFF));
    plate.lineColour = Hex(0xB9A3C4);
    plate.gloss = false;
    DrawShape(cr, plate);
    Ellipse(cr, 0, cy - ry * 0.08, rx * 0.72, ry * 0.66);
    SetColour(cr, Hex(0xEDE4F3));
    cairo_fill(cr);
}

void Shine(cairo_t* cr, double ax, double ay, double cx, double cy, double bx, double by, double width) {
    cairo_move_to(cr, ax, ay);
    // Using c for both control points bends the line towards c; its middle is three quarters c and
    // one eighth each end.
    cairo_curve_to(cr, cx, cy, cx, cy, bx, by);
    StrokeLine(cr, Hex(0xFFFFFF), width, 0.75);
}

}  // namespace artgen
