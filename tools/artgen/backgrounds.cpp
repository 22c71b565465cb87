// Scene backgrounds 1-60: twelve places, each in five lights and palettes.
#include <cmath>
#include <string>

#include "backgrounds.h"
#include "look.h"
#include "paint.h"
#include "props.h"
#include "scenery.h"
#include "shapes.h"
#include "sprite_jobs.h"
#include "work_list.h"

namespace artgen {
namespace {

// Queues sixty background pictures and paints each one with cairo when its job's draw function is
// called. AddBackgrounds fills the work list, and DrawBackground splits a number into a place and
// a variant, then hands Place the look chosen for that number. Place paints from back to front on
// one cairo context, so the order of its calls decides what covers what. Half of the places read
// the variant for their sky or wall pattern; the other six change through the look alone. A place
// added as a new case also needs kPlaces raised, which moves existing numbers to other places.
constexpr int kPlaces = 12;

// Shared backdrop of the meadow and the park. Y grows downwards, so the near hills at 0.72 of the
// height sit lower than the far ones at 0.6 and must be painted after them to overlap.
void SkyAndHills(cairo_t* cr, Rng& rng, double w, double h, int variant, Rgb near, Rgb far) {
    const Sky sky = SkyOf(variant);
    VerticalGradient(cr, 0, 0, w, h, sky.top, sky.bottom);
    // Variant 1 gets a more orange sun; the others share the pale yellow one.
    Sun(cr, w * rng.Range(0.2, 0.8), h * rng.Range(0.1, 0.22), w * 0.07, variant == 1 ? Hex(0xFFD29A) : Hex(0xFFF3B0));
    Clouds(cr, rng, w, h, 5, 0.9);
    Hills(cr, rng, w, h, h * 0.6, h * 0.035, far);
    Hills(cr, rng, w, h, h * 0.72, h * 0.04, near);
}

// The point (x, y) is not the foot of the tree: with s = 100 the trunk runs from 20 above y to 40
// below it. The crown is painted second so that it hides the trunk's top.
void Tree(cairo_t* cr, double x, double y, double s, Rgb leaves) {
    RoundedRect(cr, x - s * 0.1, y - s * 0.2, s * 0.2, s * 0.6, s * 0.06);
    DrawShape(cr, Plain(Hex(0xB5835A), 3));
    Cloud(cr, x, y - s * 0.45, s, s * 0.8);
    DrawShape(cr, Plain(leaves, 3));
}

// Shape helpers such as Circle or SmoothClosed only lay a path on cr; the DrawShape, StrokeLine or
// cairo_fill after them paints it, so the two must stay together. The rng is shared by reference,
// so an extra draw from it shifts the values that later shapes get.
void Place(cairo_t* cr, int place, int variant, Rng& rng, const Palette& pal, double w, double h) {
    switch (place) {
        case 0: {  // meadow under the sky
            SkyAndHills(cr, rng, w, h, variant, Hex(0xB5E3A1), Hex(0xD3EFC0));
            for (int i = 0; i < 40; ++i) {
                Flower(cr, rng.Range(0, w), rng.Range(h * 0.76, h), rng.Range(8, 16), 5, rng.Range(0, 3));
                // Every third flower takes the palette colour: 14 of the 40, with 26 white.
                SetColour(cr, i % 3 ? Hex(0xFFFFFF) : pal.main);
                cairo_fill(cr);
            }
            break;
        }
        case 1: {  // starry night
            VerticalGradient(cr, 0, 0, w, h, Mix(Hex(0x3B3F7A), pal.main, 0.15), Mix(Hex(0xB48BD6), pal.main, 0.2));
            // Stars stop at 0.7 of the height, just above the first hills at 0.75.
            StarrySky(cr, rng, w, h * 0.7, 90);
            Moon(cr, w * 0.75, h * 0.15, w * 0.08);
            DrawShape(cr, Plain(Hex(0xFFF0A8), 0));
            Hills(cr, rng, w, h, h * 0.75, h * 0.03, Hex(0x6E5E9E));
            Hills(cr, rng, w, h, h * 0.84, h * 0.02, Hex(0x57497F));
            break;
        }
        case 2: {  // bedroom
            // Variants 1 and 3 get dots, 0, 2 and 4 stripes. The wall's 0.72 and the floor's 0.28
            // must add up to 1, or a gap or overlap shows at the seam.
            Wallpaper(cr, w, h * 0.72, pal.main, variant % 2 ? Pattern::Dots : Pattern::Stripes, pal.trim, 56);
            WoodFloor(cr, w, h * 0.72, h * 0.28, Hex(0xE8C39E));
            Window(cr, w * 0.3, h * 0.16, w * 0.4, h * 0.24, SkyOf(variant), Hex(0xFFFFFF), pal.accent);
            Ellipse(cr, w * 0.5, h * 0.9, w * 0.38, h * 0.05);
            // The rug has a look of its own, keyed 1 to 5 by variant, so choosing it takes nothing
            // from this background's rng.
            DrawShape(cr, GarmentPaint(LookFor("bg/rug", variant + 1, 1), pal.accent, 30));
            break;
        }
        case 3: {  // idol stage
            VerticalGradient(cr, 0, 0, w, h, Hex(0x4A3A6E), Mix(Hex(0x8C6BC9), pal.main, 0.3));
            for (int i = 0; i < 4; ++i)
                LightBeam(cr, w * (0.15 + 0.23 * i), 0, w * 0.22, h * 0.8, i % 2 ? Hex(0xFFF3B0) : pal.main, 0.35);
            StarrySky(cr, rng, w, h * 0.5, 30);
            // The stage floor is painted over the beams, which reach down to 0.8 of the height
            // while the floor begins at 0.74.
            VerticalGradient(cr, 0, h * 0.74, w, h * 0.26, Mix(pal.main, Hex(0xFFFFFF), 0.3), pal.main);
            // One outline serves both curtains, mirrored by the sign: the top inner corner is at
            // 0.24 w for side -1 and at w - 0.24 w = 0.76 w for side 1. The waist at 0.4 h is the
            // narrowest part, 0.12 w.
            for (int side : {-1, 1}) {
                const double edge = side < 0 ? 0 : w;
                SmoothClosed(cr,
                             {{edge, -10},
                              {edge - side * w * 0.24, -10},
                              {edge - side * w * 0.12, h * 0.4},
                              {edge - side * w * 0.16, h * 0.8},
                              {edge, h * 0.8}},
                             0.6);
                DrawShape(cr, Plain(Hex(0xF06C7A), 4));
            }
            for (int i = 0; i < 9; ++i) {
                const double x = w * (0.1 + 0.1 * i);
                SoftStar(cr, x, h * 0.06 + std::sin(i * 0.9) * 10 + 30, 14, 7, 5);
                DrawShape(cr, Plain(i % 2 ? Hex(0xFFE070) : Hex(0xFFFFFF), 2));
            }
            break;
        }
        case 4: {  // beach
            const Sky sky = SkyOf(variant);
            VerticalGradient(cr, 0, 0, w, h * 0.6, sky.top, sky.bottom);
            Sun(cr, w * 0.7, h * 0.18, w * 0.08, Hex(0xFFE9A0));
            Clouds(cr, rng, w, h * 0.6, 3, 0.9);
            // The sea overlaps the sky's last tenth and ends at 0.7 of the height, where the sand
            // begins.
            VerticalGradient(cr, 0, h * 0.5, w, h * 0.2, Hex(0x7FC8E8), Hex(0xB5E6F5));
            for (int i = 0; i < 6; ++i) {
                // Each move_to starts a separate piece of the same path, so the single StrokeLine
                // after the loop paints all six waves.
                cairo_move_to(cr, rng.Range(0, w * 0.8), h * rng.Range(0.53, 0.66));
                cairo_rel_line_to(cr, rng.Range(30, 90), 0);
            }
            StrokeLine(cr, Hex(0xFFFFFF), 4, 0.8);
            Hills(cr, rng, w, h, h * 0.7, h * 0.015, Hex(0xFFE8BF));
            for (int i = 0; i < 6; ++i) {
                SoftStar(cr, rng.Range(0, w), rng.Range(h * 0.78, h * 0.97), 16, 8, 5, rng.Range(0, 1));
                DrawShape(cr, Plain(i % 2 ? Hex(0xFFB3A7) : pal.main, 2));
            }
            break;
        }
        case 5: {  // park with trees and a path
            SkyAndHills(cr, rng, w, h, variant, Hex(0xA9DD92), Hex(0xCBEBB5));
            // The path widens from 0.12 w at the hills to 0.6 w at the bottom, and ends 10 pixels
            // below the picture so that its lower edge stays out of sight.
            SmoothClosed(cr, {{w * 0.44, h * 0.7}, {w * 0.56, h * 0.7}, {w * 0.8, h + 10}, {w * 0.2, h + 10}}, 0.3);
            DrawShape(cr, Plain(Hex(0xF3DEC2), 0));
            // Trees stand at 0.1, 0.26, 0.72 and 0.88 of the width, leaving the middle free for
            // the path.
            for (int i = 0; i < 4; ++i)
                Tree(cr, w * (i < 2 ? 0.1 + i * 0.16 : 0.72 + (i - 2) * 0.16), h * (0.7 + (i % 2) * 0.05), w * 0.22,
                     Mix(Hex(0x8CC466), pal.main, 0.15));
            break;
        }
        case 6: {  // candy land
            VerticalGradient(cr, 0, 0, w, h, Hex(0xFFC4DD), Hex(0xFFF1D6));
            Clouds(cr, rng, w, h, 5, 0.95);
            for (int i = 0; i < 3; ++i) {
                // The outline starts and ends 40 pixels outside the picture, which keeps the side
                // and bottom borders of the hill hidden. Between them seven points alternate 20
                // pixels below and 30 above the base line, making the bumps.
                Polyline pts = {{-40, h + 40}};
                for (int k = 0; k <= 6; ++k)
                    pts.push_back({-40 + (w + 80) * k / 6.0, h * (0.62 + 0.09 * i) + (k % 2 ? -30 : 20)});
                pts.push_back({w + 40, h + 40});
                SmoothClosed(cr, pts, 0.9);
                Paint hill = Plain(i == 1 ? pal.main : i == 0 ? Hex(0xCFE9FF) : Hex(0xFFF3B0), 3);
                hill.pattern = Pattern::Stripes;
                hill.patternInk = Hex(0xFFFFFF);
                hill.patternSize = 40;
                hill.gloss = false;
                DrawShape(cr, hill);
            }
            for (int i = 0; i < 4; ++i) {
                const double x = w * (0.12 + 0.25 * i), y = h * (0.58 + (i % 2) * 0.06);
                // The stick starts at the sweet's centre and is painted first, so the circle
                // covers its upper end.
                RoundedRect(cr, x - 5, y, 10, h * 0.14, 5);
                DrawShape(cr, Plain(Hex(0xFFFFFF), 3));
                Circle(cr, x, y, w * 0.06);
                Paint pop = Plain(i % 2 ? Hex(0xFF9AC0) : Hex(0xA9E4B8), 3);
                pop.pattern = Pattern::Stripes;
                pop.patternInk = Hex(0xFFFFFF);
                pop.patternSize = 18;
                DrawShape(cr, pop);
            }
            break;
        }
        case 7: {  // classroom
            Wallpaper(cr, w, h * 0.74, Mix(pal.main, Hex(0xFFF6E4), 0.6), Pattern::None, pal.trim, 40);
            WoodFloor(cr, w, h * 0.74, h * 0.26, Hex(0xD9B08C));
            RoundedRect(cr, w * 0.1, h * 0.16, w * 0.8, h * 0.28, 12);
            DrawShape(cr, Plain(Hex(0x5E8C72), 8));
            cairo_move_to(cr, w * 0.18, h * 0.26);
            cairo_curve_to(cr, w * 0.3, h * 0.2, w * 0.4, h * 0.32, w * 0.5, h * 0.24);
            StrokeLine(cr, Hex(0xFFFFFF), 5, 0.8);
            SoftStar(cr, w * 0.72, h * 0.28, 34, 16, 5);
            StrokeLine(cr, Hex(0xFFF0A8), 5, 0.9);
            // Desks start at 0.08, 0.38 and 0.68 of the width; the last ends at 0.92, so both
            // margins are equal.
            for (int i = 0; i < 3; ++i) {
                RoundedRect(cr, w * (0.08 + 0.3 * i), h * 0.8, w * 0.24, h * 0.03, 8);
                DrawShape(cr, Plain(Hex(0xE8C39E), 3));
            }
            break;
        }
        case 8: {  // café
            Wallpaper(cr, w, h * 0.7, Mix(pal.main, Hex(0xFFF6E4), 0.5), Pattern::Checks, pal.trim, 80);
            WoodFloor(cr, w, h * 0.7, h * 0.3, Hex(0xC99A76));
            // A plain ceiling with a wooden rail behind the game's top bar; the lamps hang
            // from the rail, below it, so no cord runs behind the bar's captions.
            const double rail = h * 0.115;
            cairo_rectangle(cr, 0, 0, w, rail);
            SetColour(cr, Mix(pal.main, Hex(0xFFFBF4), 0.8));
            cairo_fill(cr);
            RoundedRect(cr, -10, rail - h * 0.008, w + 20, h * 0.016, 4);
            DrawShape(cr, Plain(Hex(0xC99A76), 3));
            for (int i = 0; i < 3; ++i) {
                // With h = 1000 the rail covers 107 to 123, the cord runs from 123 to 145 and the
                // shade from 145 to 185. Moving the rail moves the lamps with it.
                const double x = w * (0.2 + 0.3 * i), top = rail + h * 0.008, shade = rail + h * 0.03;
                cairo_move_to(cr, x, top);
                cairo_line_to(cr, x, shade);
                StrokeLine(cr, Hex(0x6B5A6E), 3);
                SmoothClosed(cr, {{x - 40, shade + h * 0.04}, {x - 16, shade}, {x + 16, shade}, {x + 40, shade + h * 0.04}},
                             0.4);
                DrawShape(cr, Plain(pal.accent, 3));
                LightBeam(cr, x, shade + h * 0.04, 90, h * 0.25, Hex(0xFFF3B0), 0.3);
            }
            // Painted after the lamps because their beams reach to about 0.435 h, past this shelf
            // at 0.36 h.
            RoundedRect(cr, w * 0.05, h * 0.36, w * 0.9, h * 0.03, 6);
            DrawShape(cr, Plain(Hex(0xC99A76), 3));
            for (int i = 0; i < 5; ++i) DrawSmallThing(cr, 3 + i * 17, w * (0.15 + 0.17 * i), h * 0.33, w * 0.14);
            // The counter spans 0.6 to 0.72 of the height and so hides the seam of wall and floor
            // at 0.7.
            RoundedRect(cr, 0, h * 0.6, w, h * 0.12, 10);
            DrawShape(cr, Plain(Mix(Hex(0xC99A76), pal.main, 0.3), 3));
            break;
        }
        case 9: {  // flower field
            const Sky sky = SkyOf(variant);
            VerticalGradient(cr, 0, 0, w, h, sky.top, sky.bottom);
            Clouds(cr, rng, w, h, 4, 0.9);
            Hills(cr, rng, w, h, h * 0.55, h * 0.02, Hex(0xC5E8A8));
            for (int i = 0; i < 140; ++i) {
                const double y = rng.Range(h * 0.58, h * 1.02);
                // Flowers grow towards the viewer: size 6 at 0.58 h, 17 at 0.79 h and 28 at the
                // bottom edge.
                const double s = 6 + (y - h * 0.58) / (h * 0.42) * 22;
                Flower(cr, rng.Range(-10, w + 10), y, s, 5, rng.Range(0, 3));
                SetColour(cr, i % 4 == 0   ? Hex(0xFFFFFF)
                              : i % 4 == 1 ? pal.main
                              : i % 4 == 2 ? pal.accent
                                           : Hex(0xFFE070));
                cairo_fill(cr);
            }
            break;
        }
        case 10: {  // under the sea
            VerticalGradient(cr, 0, 0, w, h, Mix(Hex(0x8FD3F4), pal.main, 0.15), Hex(0x3F8FC2));
            for (int i = 0; i < 4; ++i) LightBeam(cr, w * (0.2 + 0.22 * i), 0, w * 0.12, h * 0.7, Hex(0xFFFFFF), 0.18);
            for (int i = 0; i < 30; ++i) {
                Circle(cr, rng.Range(0, w), rng.Range(0, h * 0.8), rng.Range(4, 14));
                StrokeLine(cr, Hex(0xFFFFFF), 2.5, 0.7);
            }
            Hills(cr, rng, w, h, h * 0.86, h * 0.015, Hex(0xF3DEC2));
            for (int i = 0; i < 7; ++i) {
                const double x = rng.Range(0, w);
                Polyline spine;
                // The six points climb from 0.92 h, inside the sand, to 0.72 h, swaying up to 16
                // pixels to either side of x.
                for (int k = 0; k < 6; ++k) spine.push_back({x + std::sin(k * 1.3) * 16, h * 0.92 - k * h * 0.04});
                TaperedStroke(cr, spine, 22, 16, 4);
                DrawShape(cr, Plain(i % 2 ? Hex(0x7FCF9E) : pal.main, 3));
            }
            break;
        }
        default: {  // snowy village
            // Variant 1 borrows sky 3, so backgrounds 24 and 48 share a sky. This place reads no
            // palette colour; those two differ through the random hills and snow.
            const Sky sky = SkyOf(variant == 1 ? 3 : variant);
            VerticalGradient(cr, 0, 0, w, h, sky.top, Hex(0xF4F8FF));
            Hills(cr, rng, w, h, h * 0.66, h * 0.03, Hex(0xFFFFFF));
            for (int i = 0; i < 5; ++i) {
                const double x = w * (0.08 + 0.21 * i), y = h * (0.68 + (i % 2) * 0.04);
                // Three tiers, lowest first, with half widths 60, 48 and 36. A tip is 80 above its
                // base but the next tier starts only 48 up, so each later tier covers the tip
                // below it.
                for (int k = 0; k < 3; ++k) {
                    cairo_move_to(cr, x - 60 + k * 12, y - k * 48);
                    cairo_line_to(cr, x, y - 80 - k * 48);
                    cairo_line_to(cr, x + 60 - k * 12, y - k * 48);
                    cairo_close_path(cr);
                    DrawShape(cr, Plain(Hex(0x7CC79A), 3));
                }
            }
            // The snow comes last so that it falls in front of the trees.
            for (int i = 0; i < 70; ++i) {
                Circle(cr, rng.Range(0, w), rng.Range(0, h), rng.Range(3, 8));
                SetColour(cr, Hex(0xFFFFFF), 0.9);
                cairo_fill(cr);
            }
            break;
        }
    }
}

}  // namespace

// Numbers start at 1: 12 gives place 11, variant 0, while 13 returns to place 0 with variant 1,
// and 60 gives place 11, variant 4.
void DrawBackground(cairo_t* cr, int number, double width, double height) {
    const int place = (number - 1) % kPlaces;
    const int variant = (number - 1) / kPlaces;
    // Keyed by the full number, not the place, so 1 and 13 ask for separate looks. It is not const
    // because Place draws from its rng.
    Look look = LookFor("background", number, 1);
    Place(cr, place, variant, look.rng, look.palette, width, height);
}

void AddBackgrounds(WorkList& list) {
    // Sixty is five full rounds of the places; 61 would ask for variant 5, which SkyOf would then
    // have to handle.
    for (int n = 1; n <= 60; ++n) {
        PictureJob job = NumberedPicture("Assets/Clothes/Background/", "Assets/Clothes/Background/Icons/", n,
                                         "Background", kBackgroundWidth, kBackgroundHeight, IconStyle::Cover);
        job.sheetCell = 180;  // the whole picture, not its icon
        // Captures n by value because the stored function outlives this turn of the loop.
        job.draw = [n](cairo_t* cr) { DrawBackground(cr, n, kBackgroundWidth, kBackgroundHeight); };
        list.pictures.push_back(std::move(job));
    }
}

}  // namespace artgen
