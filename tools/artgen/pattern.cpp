/*
 * Repeats bands or small motifs over a rectangle at a spacing of `size`, in one ink colour. Marks
 * are added to the path and painted by a shared fill, so two that touch within one fill do not
 * darken each other. Motifs can stick out past the rectangle, and the caller's clip is what trims
 * them.
 */
#include "pattern.h"

#include "shapes.h"

namespace artgen {

void DrawPattern(cairo_t* cr, Pattern pattern, Rgb ink, double alpha, double size, double x0, double y0, double x1,
                 double y1) {
    // The loops below step by a multiple of size, so a zero or negative size would never end.
    if (pattern == Pattern::None || size <= 1) return;
    SetColour(cr, ink, alpha);
    switch (pattern) {
        case Pattern::None:
            break;
        case Pattern::Stripes:
            // With y0 = 0 and size 20 the first band runs from 5 to 13.4 and the next starts at
            // 25.
            for (double y = y0 + size * 0.25; y < y1; y += size) cairo_rectangle(cr, x0, y, x1 - x0, size * 0.42);
            cairo_fill(cr);
            break;
        case Pattern::Checks:
            // gingham: translucent bands both ways, darker where they cross
            for (double y = y0; y < y1; y += size) cairo_rectangle(cr, x0, y, x1 - x0, size / 2);
            cairo_fill(cr);
            // A separate fill gives the crossings a second coat of ink.
            for (double x = x0; x < x1; x += size) cairo_rectangle(cr, x, y0, size / 2, y1 - y0);
            cairo_fill(cr);
            break;
        case Pattern::Dots:
        case Pattern::Stars:
        case Pattern::Hearts: {
            int row = 0;
            for (double y = y0 + size / 2; y < y1 + size; y += size * 0.87, ++row) {
                // Odd rows move half a step sideways. With rows 0.87 of a step apart, each motif
                // is about one step from its neighbours in the next row too.
                const double shift = row % 2 ? size / 2 : 0;
                for (double x = x0 + shift; x < x1 + size; x += size) {
                    if (pattern == Pattern::Dots)
                        Circle(cr, x, y, size * 0.17);
                    else if (pattern == Pattern::Stars)
                        SoftStar(cr, x, y, size * 0.3, size * 0.14, 5);
                    else
                        Heart(cr, x, y, size * 0.42);
                }
            }
            cairo_fill(cr);
            break;
        }
    }
}

}  // namespace artgen
