// Furniture props: sixteen kinds of furniture, each in many colourways.
#include <cmath>

#include "look.h"
#include "paint.h"
#include "props.h"
#include "shapes.h"

namespace artgen {
namespace {

// Paints one numbered piece of furniture into a box of the given size around (cx, cy). The number
// selects the kind and a colourway, from which the palette, wood tone and leg style follow.
// DrawFurniture then builds the piece back to front: a shape call lays a path, and DrawShape or a
// Cairo fill or stroke paints it before the next part is laid. Order is therefore depth, and
// moving a part changes what it hides. P gives a flat paint with the common prop outline, while
// Fabric also depends on the look.
Paint P(Rgb c) { return Plain(c, kPropLine); }

constexpr Rgb kWood = Hex(0xD9A77A);
constexpr Rgb kWhite = Hex(0xFFFFFF);

// left and right are the centre lines of the two legs, not their outer edges. Round legs taper
// from radius 3.5 to 2.5; square ones start at x - 3.5 and are 7 wide, so both styles are equally
// wide at the top.
void Legs(cairo_t* cr, double left, double right, double top, double bottom, Rgb colour, bool round) {
    for (double x : {left, right}) {
        if (round)
            Capsule(cr, {x, top}, 3.5, {x, bottom}, 2.5);
        else
            RoundedRect(cr, x - 3.5, top, 7, bottom - top, 2);
        DrawShape(cr, P(colour));
    }
}

Paint Fabric(const Look& look, Rgb colour) {
    Paint p = GarmentPaint(look, colour, 12);
    return p;
}

}  // namespace

void DrawFurniture(cairo_t* cr, int number, double cx, double cy, double size) {
    const Look look = LookFor("prop/Furniture", number, kFurnitureTypes);
    const Palette& pal = look.palette;
    // Numbers count from 1. With sixteen kinds, number 1 gives type 0 and variant 0, number 17 the
    // same type in variant 1, and number 20 type 3 in variant 1.
    const int type = (number - 1) % kFurnitureTypes;
    const int variant = (number - 1) / kFurnitureTypes;
    // Wood repeats every three variants and leg style every two, so six variants pass before a
    // pairing returns: variant 0 is tan with round legs, 3 is tan with square legs, and 6 matches
    // 0.
    const Rgb wood = variant % 3 == 0 ? kWood : variant % 3 == 1 ? Hex(0xFFFFFF) : Mix(pal.main, kWood, 0.4);
    const bool roundLegs = variant % 2 == 0;
    EnterBox(cr, cx, cy, size);
    switch (type) {
        case 0: {  // bed
            RoundedRect(cr, -44, -30, 14, 64, 6);
            DrawShape(cr, P(wood));
            // The legs start at 24 and the mattress, drawn next, reaches down to 26, which hides
            // the joint. The sofa, armchair, chair and desk tuck their legs under in the same way.
            Legs(cr, -36, 38, 24, 38, Darken(wood, 0.15), roundLegs);
            RoundedRect(cr, -40, 0, 84, 26, 8);
            DrawShape(cr, P(kWhite));
            // Ends at x = 44, flush with the foot of the mattress (-40 + 84), and leaves the head
            // end bare for the pillow.
            RoundedRect(cr, -20, -4, 64, 28, 8);
            DrawShape(cr, Fabric(look, pal.main));
            Ellipse(cr, -30, -4, 12, 8);
            DrawShape(cr, P(pal.trim));
            break;
        }
        case 1: {  // sofa
            Legs(cr, -34, 34, 18, 30, Darken(wood, 0.2), roundLegs);
            RoundedRect(cr, -40, -24, 80, 34, 12);
            DrawShape(cr, Fabric(look, pal.main));
            RoundedRect(cr, -44, -6, 88, 26, 10);
            DrawShape(cr, P(Darken(pal.main, 0.04)));
            for (int s : {-1, 1}) {
                // The half width is subtracted after mirroring because RoundedRect takes a left
                // edge: s = -1 spans -47 to -29 and s = 1 spans 29 to 47.
                RoundedRect(cr, s * 38 - 9, -12, 18, 34, 9);
                DrawShape(cr, P(pal.main));
            }
            Heart(cr, 0, -10, 18);
            DrawShape(cr, P(pal.accent));
            break;
        }
        case 2: {  // armchair
            Legs(cr, -24, 24, 20, 34, Darken(wood, 0.2), roundLegs);
            RoundedRect(cr, -28, -38, 56, 52, 18);
            DrawShape(cr, Fabric(look, pal.main));
            RoundedRect(cr, -30, 0, 60, 24, 9);
            DrawShape(cr, P(Darken(pal.main, 0.05)));
            for (int s : {-1, 1}) {
                RoundedRect(cr, s * 28 - 8, -10, 16, 34, 8);
                DrawShape(cr, P(pal.main));
            }
            break;
        }
        case 3: {  // chair
            RoundedRect(cr, -20, -40, 40, 40, 10);
            DrawShape(cr, P(wood));
            Heart(cr, 0, -22, 16);
            DrawShape(cr, P(pal.accent));
            Legs(cr, -18, 18, 4, 40, Darken(wood, 0.15), roundLegs);
            RoundedRect(cr, -24, -4, 48, 10, 4);
            DrawShape(cr, Fabric(look, pal.main));
            break;
        }
        case 4: {  // round table with a cloth
            Legs(cr, -22, 22, -4, 38, Darken(wood, 0.15), roundLegs);
            Ellipse(cr, 0, -10, 44, 12);
            DrawShape(cr, P(wood));
            SmoothClosed(cr, {{-44, -10}, {-40, 10}, {-20, 6}, {0, 12}, {20, 6}, {40, 10}, {44, -10}}, 0.6);
            DrawShape(cr, Fabric(look, pal.main));
            break;
        }
        case 5: {  // desk with a drawer and a lamp
            // The desk keeps square legs in every variant, so roundLegs is not used here.
            Legs(cr, -38, 38, -2, 38, Darken(wood, 0.15), false);
            RoundedRect(cr, -44, -12, 88, 12, 4);
            DrawShape(cr, P(wood));
            RoundedRect(cr, 6, -2, 30, 20, 4);
            DrawShape(cr, P(pal.main));
            // (21, 8) is the middle of the drawer: 6 + 30 / 2 and -2 + 20 / 2. Move the knob along
            // with the drawer.
            Circle(cr, 21, 8, 2.5);
            SetColour(cr, Hex(0xFFE08A));
            cairo_fill(cr);
            RoundedRect(cr, -30, -40, 4, 28, 2);
            DrawShape(cr, P(pal.accent));
            SmoothClosed(cr, {{-40, -36}, {-16, -36}, {-22, -50}, {-34, -50}}, 0.3);
            DrawShape(cr, P(pal.trim));
            break;
        }
        case 6: {  // bookshelf
            RoundedRect(cr, -34, -44, 68, 88, 6);
            DrawShape(cr, P(wood));
            static constexpr Rgb kBooks[] = {Hex(0xFF9AA8), Hex(0xA9CCF6), Hex(0xFFE08A), Hex(0xA9E4B8), Hex(0xCBB3F4)};
            for (int row = 0; row < 3; ++row) {
                // Shelf openings start at -38, -10 and 18. Each is 22 high, which leaves 6 units
                // of wood between them.
                const double y = -38 + row * 28;
                RoundedRect(cr, -28, y, 56, 22, 3);
                SetColour(cr, Darken(wood, 0.2));
                cairo_fill(cr);
                for (int b = 0; b < 5 - row % 2; ++b) {
                    // Odd books start 2 lower and are 2 shorter, so all of them stand on the shelf
                    // floor at y + 22. The fifth book ends at -26 + 44 + 9 = 27, just inside the
                    // opening's right edge at 28; a sixth would stick out.
                    RoundedRect(cr, -26 + b * 11, y + 4 + (b % 2) * 2, 9, 18 - (b % 2) * 2, 2);
                    // Adding row and variant shifts the colour sequence: in variant 0 the top row
                    // starts with colour 0 and the next with colour 1. The modulo must match the
                    // size of kBooks.
                    DrawShape(cr, Plain(kBooks[(b + row + variant) % 5], 1.2));
                }
            }
            break;
        }
        case 7: {  // wardrobe
            RoundedRect(cr, -32, -46, 64, 88, 8);
            DrawShape(cr, Fabric(look, wood));
            // The door seam stops 4 units short of the top and bottom of the body, which runs from
            // -46 to 42.
            cairo_move_to(cr, 0, -42);
            cairo_line_to(cr, 0, 38);
            StrokeLine(cr, OutlineOf(wood), 2);
            for (int s : {-1, 1}) {
                Circle(cr, s * 6, 0, 3.5);
                DrawShape(cr, P(pal.accent));
            }
            Legs(cr, -26, 26, 40, 48, Darken(wood, 0.2), roundLegs);
            break;
        }
        case 8: {  // floor lamp
            RoundedRect(cr, -3, -20, 6, 58, 3);
            DrawShape(cr, P(Darken(pal.trim, 0.1)));
            Ellipse(cr, 0, 40, 18, 5);
            DrawShape(cr, P(Darken(pal.trim, 0.1)));
            SmoothClosed(cr, {{-16, -46}, {16, -46}, {26, -18}, {-26, -18}}, 0.3);
            DrawShape(cr, Fabric(look, pal.main));
            Ellipse(cr, 0, -10, 30, 10);
            SetColour(cr, Hex(0xFFF3B0), 0.45);
            cairo_fill(cr);
            break;
        }
        case 9: {  // big potted plant
            for (int i = 0; i < 5; ++i) {
                cairo_save(cr);
                // Leaves fan out around the origin from -0.9 to 0.9 radians. The rotation happens
                // before the path is laid, so the leaf's base swings about the pot.
                cairo_rotate(cr, (i - 2) * 0.45);
                Ellipse(cr, 0, -26, 11, 22);
                // Cairo keeps the path outside its saved state, so the tilted leaf survives this
                // restore and is painted with the unrotated axes.
                cairo_restore(cr);
                // The divisor is 4.0 because i / 4 in integers would be 0 for the first four
                // leaves and lose the gradual change of green.
                DrawShape(cr, P(Mix(Hex(0x8CC466), Hex(0x52C29E), i / 4.0)));
            }
            SmoothClosed(cr, {{-22, 6}, {22, 6}, {16, 42}, {-16, 42}}, 0.2);
            DrawShape(cr, Fabric(look, pal.main));
            break;
        }
        case 10: {  // window with curtains
            RoundedRect(cr, -34, -40, 68, 70, 8);
            DrawShape(cr, P(Hex(0xCDEBFA)));
            Cloud(cr, -6, -14, 28, 12);
            SetColour(cr, kWhite);
            cairo_fill(cr);
            // Both glazing bars go into one path, so a single stroke paints the cross, over the
            // cloud already filled.
            cairo_move_to(cr, 0, -40);
            cairo_line_to(cr, 0, 30);
            cairo_move_to(cr, -34, -6);
            cairo_line_to(cr, 34, -6);
            StrokeLine(cr, kWhite, 4);
            for (int s : {-1, 1}) {
                // The factors are written 40.0 and so on because s is an int variable, and braces
                // do not allow narrowing it to double.
                SmoothClosed(cr, {{s * 40.0, -46}, {s * 20.0, -46}, {s * 26.0, 0}, {s * 40.0, 30}}, 0.5);
                DrawShape(cr, Fabric(look, pal.main));
            }
            // Drawn after the curtains so that the rail, from -50 to -42, covers their top edge at
            // -46.
            RoundedRect(cr, -44, -50, 88, 8, 4);
            DrawShape(cr, P(wood));
            break;
        }
        case 11: {  // fireplace
            RoundedRect(cr, -42, -34, 84, 74, 6);
            Paint brick = P(pal.main);
            // The pattern fields have to be set before DrawShape, which takes the finished paint.
            brick.pattern = Pattern::Checks;
            brick.patternInk = Darken(pal.main, 0.1);
            brick.patternSize = 14;
            DrawShape(cr, brick);
            RoundedRect(cr, -46, -40, 92, 10, 4);
            DrawShape(cr, P(wood));
            // The opening starts and ends at y = 40, the bottom of the brickwork (-34 + 74). Its
            // control points at -18 lift the arch to -13.5, since a cubic does not reach its
            // control points.
            cairo_move_to(cr, -22, 40);
            cairo_line_to(cr, -22, 0);
            cairo_curve_to(cr, -22, -18, 22, -18, 22, 0);
            cairo_line_to(cr, 22, 40);
            cairo_close_path(cr);
            DrawShape(cr, P(Hex(0x5E3B5C)));
            Drop(cr, 0, 20, 11);
            DrawShape(cr, P(Hex(0xFFB35C)));
            Drop(cr, 0, 26, 6);
            DrawShape(cr, Plain(Hex(0xFFE070), 1));
            break;
        }
        case 12: {  // piano
            RoundedRect(cr, -42, -34, 84, 46, 8);
            DrawShape(cr, P(pal.accent));
            RoundedRect(cr, -40, -4, 80, 14, 3);
            DrawShape(cr, P(kWhite));
            for (int k = 0; k < 7; ++k) {
                // Seven keys at a step of 10.5 start at -33 and end at 30 + 5 = 35, within the
                // white strip from -40 to 40.
                RoundedRect(cr, -33 + k * 10.5, -4, 5, 8, 1);
                SetColour(cr, Hex(0x4B2B45));
                cairo_fill(cr);
            }
            // The legs darken the accent instead of wood, because the piano's body is painted in
            // the accent.
            Legs(cr, -36, 36, 12, 38, Darken(pal.accent, 0.2), roundLegs);
            MusicNote(cr, 22, -46, 22);
            DrawShape(cr, P(pal.main));
            break;
        }
        case 13: {  // fridge
            RoundedRect(cr, -26, -46, 52, 92, 12);
            DrawShape(cr, P(pal.main));
            cairo_move_to(cr, -26, -12);
            cairo_line_to(cr, 26, -12);
            StrokeLine(cr, OutlineOf(pal.main), 2);
            // One handle for each door: the first ends at -16, above the split at -12, and the
            // second starts at 6, below it.
            for (double y : {-30.0, 6.0}) {
                RoundedRect(cr, 14, y, 5, 14, 2);
                DrawShape(cr, P(kWhite));
            }
            Heart(cr, -8, -30, 14);
            DrawShape(cr, P(pal.accent));
            break;
        }
        case 14: {  // bathtub with bubbles
            Legs(cr, -32, 32, 14, 30, Hex(0xFFD56B), true);
            cairo_move_to(cr, -46, -10);
            cairo_line_to(cr, 46, -10);
            // The control points at 26 pull the belly of the tub down to 17 at its middle.
            cairo_curve_to(cr, 44, 26, -44, 26, -46, -10);
            cairo_close_path(cr);
            // A white palette would make the tub the same colour as the bubbles, so it turns pale
            // blue.
            DrawShape(cr, P(pal.main == kWhite ? Hex(0xCDEBFA) : pal.main));
            for (int i = 0; i < 6; ++i) {
                // Centres are 13 apart with radius 9, so neighbours overlap into a row of foam.
                // Odd bubbles sit 6 higher.
                Circle(cr, -34 + i * 13, -12 - (i % 2) * 6, 9);
                Paint bubble = P(kWhite);
                bubble.lineColour = Hex(0xA9CCF6);
                DrawShape(cr, bubble);
            }
            break;
        }
        default: {  // chest of drawers
            RoundedRect(cr, -38, -32, 76, 62, 6);
            DrawShape(cr, Fabric(look, wood));
            for (int row = 0; row < 3; ++row) {
                RoundedRect(cr, -32, -26 + row * 19, 64, 15, 3);
                DrawShape(cr, Plain(Lighten(wood, 0.2), 1.2));
                // Knobs use the same step of 19 as the drawers, and -18.5 is the middle of the
                // first one: -26 + 15 / 2.
                Circle(cr, 0, -18.5 + row * 19, 2.8);
                DrawShape(cr, Plain(pal.accent, 1));
            }
            Legs(cr, -32, 32, 30, 40, Darken(wood, 0.2), roundLegs);
            Flower(cr, 20, -42, 10, 5);
            DrawShape(cr, P(pal.main));
            break;
        }
    }
    // Pairs with the state saved by EnterBox; the plant's own save and restore are already
    // balanced. Leaving a case by return would skip this.
    cairo_restore(cr);
}

}  // namespace artgen
