// Speech balloons (white, outlined, room for text) and the plain white shapes
// that the scene editor tints.
#include <algorithm>
#include <cmath>
#include <vector>

#include "paint.h"
#include "props.h"
#include "shapes.h"

namespace artgen {
namespace {

// Draws plain white shapes and speech balloons, turning a number that counts from 1 into a
// combination of form and treatment. ShapePath only adds an outline to the current path, which
// lets DrawWhiteShape fill it, stroke it, cut it out or group several copies. DrawSpeechBalloon
// instead saves the body and tail as separate paths and replays them twice, first for outlines and
// then for fills. Both drawing functions restore the Cairo state they change.
constexpr int kShapeKinds = 20;

// s is the nominal full size around (x, y), and the factors scale each form to it: the rounded
// square spans 0.42 s to either side. Nothing is painted or cleared here, so repeated calls build
// up one path.
void ShapePath(cairo_t* cr, int kind, double x, double y, double s) {
    switch (kind) {
        case 0:
            Heart(cr, x, y, s * 1.05);
            break;
        case 1:
            SoftStar(cr, x, y, s * 0.5, s * 0.24, 5);
            break;
        case 2:
            Circle(cr, x, y, s * 0.45);
            break;
        case 3:
            RoundedRect(cr, x - s * 0.42, y - s * 0.42, s * 0.84, s * 0.84, s * 0.16);
            break;
        case 4:
            SmoothClosed(cr, {{x, y - s * 0.46}, {x + s * 0.48, y + s * 0.38}, {x - s * 0.48, y + s * 0.38}}, 0.25);
            break;
        case 5:
            Diamond(cr, x, y, s * 0.7, s * 0.95);
            break;
        case 6:
            Moon(cr, x - s * 0.05, y, s * 0.46);
            break;
        case 7:
            Cloud(cr, x, y, s * 0.9, s * 0.56);
            break;
        case 8:
            Flower(cr, x, y, s * 0.48, 5);
            break;
        case 9:
            Drop(cr, x, y + s * 0.12, s * 0.3);
            break;
        case 10:
            Sparkle(cr, x, y, s * 0.5);
            break;
        case 11:
            Bolt(cr, x, y, s * 0.95);
            break;
        case 12:
            Clover(cr, x, y, s * 0.8);
            break;
        case 13:
            Paw(cr, x, y, s * 0.9);
            break;
        case 14:
            MusicNote(cr, x, y, s * 0.95);
            break;
        case 15:
            RegularPolygon(cr, x, y, s * 0.47, 6);
            break;
        case 16:
            Bow(cr, x, y, s * 0.95, s * 0.6);
            break;
        case 17:
            Crown(cr, x, y, s * 0.85, s * 0.6);
            break;
        case 18:
            Ellipse(cr, x, y, s * 0.5, s * 0.3);
            break;
        // Kind 19, the last of kShapeKinds. A larger kShapeKinds without new cases would repeat
        // this star.
        default:
            Star(cr, x, y, s * 0.5, s * 0.2, 8);
            break;
    }
}

}  // namespace

void DrawWhiteShape(cairo_t* cr, int number, double cx, double cy, double size) {
    const int kind = (number - 1) % kShapeKinds;
    // Division runs before the modulo. Number 35 gives kind 34 % 20 = 14 and style 34 / 20 = 1, an
    // outlined music note; after 80 numbers the combinations repeat.
    const int style = (number - 1) / kShapeKinds % 4;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (style) {
        case 0:
            ShapePath(cr, kind, cx, cy, size);
            cairo_fill(cr);
            break;
        case 1:  // outline only
            ShapePath(cr, kind, cx, cy, size * 0.9);
            cairo_set_line_width(cr, size * 0.07);
            cairo_stroke(cr);
            break;
        case 2:  // solid with a smaller copy cut out of it
            ShapePath(cr, kind, cx, cy, size);
            cairo_fill(cr);
            // CLEAR erases whatever the surface holds under the inner copy, including anything
            // drawn before this call. The final restore brings back the previous operator.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            ShapePath(cr, kind, cx, cy, size * 0.5);
            cairo_fill(cr);
            break;
        default:  // a little group
            // Three copies share one fill. At size 100 their nominal boxes stay within 50 units of
            // the centre; the right one spans 19 to 49 across.
            ShapePath(cr, kind, cx - size * 0.1, cy + size * 0.08, size * 0.72);
            ShapePath(cr, kind, cx + size * 0.34, cy - size * 0.3, size * 0.3);
            ShapePath(cr, kind, cx - size * 0.38, cy - size * 0.34, size * 0.22);
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
}

void DrawSpeechBalloon(cairo_t* cr, int number, double width, double height) {
    const int shape = (number - 1) % 5;
    // Tail position changes after five numbers, giving 20 balloons: number 7 has shape 1 and tail
    // 1, a cloud pointing to the bottom right.
    const int tail = (number - 1) / 5 % 4;  // bottom left, bottom right, left, right
    // The body covers roughly 0.10 to 0.78 of the height, which leaves room below for a tail tip
    // at 0.96.
    const double cx = width / 2, cy = height * 0.44;
    const double rx = width * 0.42, ry = height * 0.34;
    const int side = tail % 2 == 0 ? -1 : 1;
    const bool below = tail < 2;
    const double reach = shape == 4 ? 0.5 : 1.0;  // the heart is narrower than the others
    // The root lies well inside the body, so the two overlap and no gap opens between them.
    const Point base =
        below ? Point{cx + side * rx * 0.4 * reach, cy + ry * 0.7} : Point{cx + side * rx * 0.8 * reach, cy + ry * 0.3};
    // The sideways shift of 34 is in absolute units and does not grow with the balloon. A side tip
    // at 1.12 rx stays about 0.03 of the width from the edge.
    const Point tip = below ? Point{base.x + side * 34, height * 0.96} : Point{cx + side * rx * 1.12, cy + ry * 0.95};

    std::vector<cairo_path_t*> parts;
    auto keep = [&] {
        // Cairo allocates this copy, and it must be destroyed later. Clearing the current path
        // keeps the next part separate.
        parts.push_back(cairo_copy_path(cr));
        cairo_new_path(cr);
    };
    switch (shape) {
        case 0:
            Ellipse(cr, cx, cy, rx, ry);
            break;
        case 1:
            Cloud(cr, cx, cy, rx * 2, ry * 2);
            break;
        case 2: {  // shout
            Polyline pts;
            // The count must be even so that long and short radii still alternate where the ring
            // closes; 28 points make 14 spikes.
            for (int i = 0; i < 28; ++i) {
                const double a = 2 * kPi * i / 28;
                const double r = i % 2 ? 0.86 : 1.08;
                pts.push_back({cx + rx * r * std::cos(a), cy + ry * r * std::sin(a)});
            }
            SmoothClosed(cr, pts, 0.25);
            break;
        }
        case 3:
            RoundedRect(cr, cx - rx, cy - ry, rx * 2, ry * 2, ry * 0.5);
            break;
        default:
            Heart(cr, cx, cy + ry * 0.15, std::min(rx, ry) * 2.5);
            break;
    }
    keep();
    if (shape == 1) {  // a thought trails off in puffs
        Circle(cr, Lerp(base, tip, 0.55).x, Lerp(base, tip, 0.55).y, 12);
        keep();
        Circle(cr, tip.x, tip.y - 6, 7);
        keep();
    } else {
        const Point along = tip - base;
        // A unit vector across the tail. The lower limit of 1.0 avoids dividing by zero if root
        // and tip coincide.
        const Point normal = Point{-along.y, along.x} * (1.0 / std::max(1.0, Length(along)));
        // Makes the root 40 units wide, 20 to either side of base.
        const Point a = base + normal * 20, b = base - normal * 20;
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, Lerp(a, tip, 0.5).x, Lerp(a, tip, 0.5).y, tip.x, tip.y, tip.x, tip.y);
        cairo_curve_to(cr, tip.x, tip.y, Lerp(b, tip, 0.6).x, Lerp(b, tip, 0.6).y, b.x, b.y);
        cairo_close_path(cr);
        keep();
    }
    // every outline first, then every fill, so the parts merge into one balloon
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 7);
    SetColour(cr, Hex(0x7A5A8A));
    for (cairo_path_t* part : parts) {
        // Stroking part by part would leave lines across the joins if the fills did not follow:
        // they cover the inner half of each 7-unit line and any line inside another part.
        cairo_append_path(cr, part);
        cairo_stroke(cr);
    }
    for (cairo_path_t* part : parts) {
        cairo_append_path(cr, part);
        // The gradient uses balloon coordinates, not those of the part, so body and tail have the
        // same shade where they meet.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - ry, 0, height);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.93, 0.97);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the source, so ours can be dropped. The path copy
        // is freed in this loop too, as this is its last use.
        cairo_pattern_destroy(g);
        cairo_path_destroy(part);
    }
    cairo_restore(cr);
}

}  // namespace artgen
