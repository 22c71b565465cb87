// Comic frames 1-12: overlays with an empty middle, drawn over a scene.
#include <cmath>
#include <string>

#include "backgrounds.h"
#include "look.h"
#include "paint.h"
#include "scenery.h"
#include "shapes.h"
#include "sprite_jobs.h"
#include "work_list.h"

namespace artgen {
namespace {

// Fills everything outside the rounded window (x, y, iw, ih), with an optional pattern.
void FillAround(cairo_t* cr, double w, double h, double x, double y, double iw, double ih, double radius, Rgb colour,
                Pattern pattern = Pattern::None, Rgb ink = {}) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    RoundedRect(cr, x, y, iw, ih, radius);
    // A point inside the window lies within both the rectangle and the rounded window, so the
    // even-odd rule counts it twice and leaves it empty. The border is counted once and filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, colour);
    // The path is kept because the clip needs it too, under the same rule: it holds the pattern to
    // the border. The restore then lifts both the clip and the fill rule for later drawing.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    DrawPattern(cr, pattern, ink, 0.5, 40, 0, 0, w, h);
    cairo_restore(cr);
}

// The border band between the picture's edge and an inner rounded window, outlined.
void Band(cairo_t* cr, double w, double h, double inset, double radius, Rgb colour, Pattern pattern, Rgb ink) {
    FillAround(cr, w, h, inset, inset, w - 2 * inset, h - 2 * inset, radius, colour, pattern, ink);
    // The window has to be traced again, since the clip in FillAround used up its path. With an
    // inset of 34 on 720 by 1280 it measures 652 by 1212.
    RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius);
    StrokeLine(cr, OutlineOf(colour), 5);
}

// Calls draw at points along the four sides of the inset rectangle. The rows take the corners, and
// the columns start one step lower and stop short of the bottom row, so no corner is drawn twice.
// The step must be positive and isn't stretched to fit: a row ends exactly on the far side only
// when w - 2 * inset is a multiple of it, as 720 is of 48.
void AlongEdges(double w, double h, double inset, double step, auto&& draw) {
    for (double x = inset; x <= w - inset + 1; x += step) {
        draw(x, inset);
        draw(x, h - inset);
    }
    for (double y = inset + step; y < h - inset; y += step) {
        draw(inset, y);
        draw(w - inset, y);
    }
}

// What a frame's icon shows through its window: a little sky, so that white and thin
// borders stand out on the tile. Placed where the contained picture lands (4 pixels of room).
void FrameBackdrop(cairo_t* cr, int side) {
    // For a side of 128, h is 120, w is 67.5 and x is 30.25. Multiplying by h first keeps the sum
    // in doubles; 720 / 1280 on its own would be an integer division giving 0.
    const double h = side - 8.0, w = h * kBackgroundWidth / kBackgroundHeight;
    const double x = (side - w) / 2, y = 4;
    VerticalGradient(cr, x, y, w, h, Hex(0x9FD3F5), Hex(0xE4F4FF));
    cairo_rectangle(cr, x, y + h * 0.72, w, h * 0.28);
    SetColour(cr, Hex(0xBFE6B0));
    cairo_fill(cr);
}

}  // namespace

// Paints one frame over whatever the context holds, leaving the middle untouched. Numbers count
// from 1; 12, like a number outside the range, ends in the default case. Palette and random state
// come from LookFor, whose count of 12 goes with the loop in AddFrames.
void DrawFrame(cairo_t* cr, int number, double w, double h) {
    const Look look = LookFor("frame", number, 12);
    const Palette& pal = look.palette;
    switch (number - 1) {
        case 0:
            Band(cr, w, h, 34, 40, Hex(0xFFFFFF), Pattern::None, pal.trim);
            break;
        case 1:  // instant photo
            // The border is 40 wide on three sides, but 1280 - 40 - 1060 = 180 is left below the
            // window, where the heart sits.
            FillAround(cr, w, h, 40, 40, w - 80, h - 220, 8, Hex(0xFFFDF8));
            Heart(cr, w - 90, h - 95, 60);
            DrawShape(cr, Plain(Hex(0xFF8FAB), 3));
            break;
        case 2: {  // film strip
            for (double x : {0.0, w - 70}) {
                cairo_rectangle(cr, x, 0, 70, h);
                SetColour(cr, Hex(0x5E4A6E));
                cairo_fill(cr);
                // Holes start at y 20, 90 and so on to 1210, 18 on each strip. They are painted
                // white, not cut out, so the scene doesn't show fully through them.
                for (double y = 20; y < h; y += 70) {
                    RoundedRect(cr, x + 20, y, 30, 40, 8);
                    SetColour(cr, Hex(0xFFFFFF), 0.9);
                    cairo_fill(cr);
                }
            }
            break;
        }
        case 3:  // hearts all round
            Band(cr, w, h, 44, 30, pal.main, Pattern::None, pal.trim);
            // The inset equals the band's, so the hearts are placed on the inner edge and cover
            // its line.
            AlongEdges(w, h, 44, 64, [&](double x, double y) {
                Heart(cr, x, y, 46);
                DrawShape(cr, Plain(Hex(0xFF8FAB), 2.5));
            });
            break;
        case 4:  // stars
            Band(cr, w, h, 40, 20, Hex(0x8C9BDB), Pattern::Stars, Hex(0xFFF0A8));
            AlongEdges(w, h, 40, 120, [&](double x, double y) {
                SoftStar(cr, x, y, 30, 14, 5);
                DrawShape(cr, Plain(Hex(0xFFE070), 2.5));
            });
            break;
        case 5:  // flowers in the corners
            for (double x : {50.0, w - 50})
                for (double y : {50.0, h - 50})
                    for (int i = 0; i < 5; ++i) {
                        // Five steps of 1.26 radians make 6.3, just about a full turn, so the
                        // flowers stand evenly on a ring of radius 46 around the corner point.
                        const double a = i * 1.26;
                        Flower(cr, x + std::cos(a) * 46, y + std::sin(a) * 46, 30, 5, i);
                        DrawShape(cr, Plain(i % 2 ? pal.main : Hex(0xFFFFFF), 2.5));
                        Circle(cr, x + std::cos(a) * 46, y + std::sin(a) * 46, 9);
                        DrawShape(cr, Plain(Hex(0xFFE070), 1.5));
                    }
            break;
        case 6:  // lace
            Band(cr, w, h, 30, 0, Hex(0xFFFFFF), Pattern::None, pal.trim);
            AlongEdges(w, h, 30, 36, [&](double x, double y) {
                // A radius of 18 with a step of 36 makes neighbouring discs just touch, which
                // gives the scalloped edge.
                Circle(cr, x, y, 18);
                DrawShape(cr, Plain(Hex(0xFFFFFF), 2));
                Circle(cr, x, y, 5);
                SetColour(cr, Hex(0xE9DDF0));
                cairo_fill(cr);
            });
            break;
        case 7: {  // comic panel with a burst in the corner
            Band(cr, w, h, 26, 6, Hex(0xFFFFFF), Pattern::None, pal.trim);
            RoundedRect(cr, 26, 26, w - 52, h - 52, 6);
            // Follows the same outline as Band's 5 wide line and covers it with a heavier one.
            StrokeLine(cr, Hex(0x4B2B45), 10);
            Star(cr, w - 110, 120, 90, 52, 12, 0.1);
            DrawShape(cr, Plain(Hex(0xFFE070), 4));
            Star(cr, w - 110, 120, 52, 30, 12, 0.3);
            DrawShape(cr, Plain(Hex(0xFF8FAB), 3));
            break;
        }
        case 8:  // ribbon banner
            Band(cr, w, h, 30, 30, pal.trim, Pattern::None, pal.trim);
            RoundedRect(cr, w * 0.15, 30, w * 0.7, 90, 20);
            DrawShape(cr, Plain(pal.accent, 3));
            for (int side : {-1, 1}) {
                Bow(cr, w / 2 + side * w * 0.38, 76, 90, 60);
                DrawShape(cr, Plain(pal.accent, 3));
            }
            break;
        case 9: {  // a little screen
            Band(cr, w, h, 60, 60, pal.main, Pattern::None, pal.trim);
            for (int i = 0; i < 3; ++i) {
                // The dots lie at x 290, 360 and 430, halfway down the 60 high lower border.
                Circle(cr, w / 2 + (i - 1) * 70, h - 30, 16);
                DrawShape(cr, Plain(i == 1 ? pal.accent : Hex(0xFFFFFF), 2.5));
            }
            break;
        }
        case 10: {  // stamp with a perforated edge
            FillAround(cr, w, h, 56, 56, w - 112, h - 112, 4, Hex(0xFFFBF0));
            // CLEAR erases whatever is already on the context, not just the frame's own paper, so
            // this frame needs a layer of its own before it goes over a scene.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            // With no inset the circles are centred on the picture's edge and bite 16 deep into
            // it, with 16 of paper between them. They gather in one path, erased by the single
            // fill below.
            AlongEdges(w, h, 0, 48, [&](double x, double y) { Circle(cr, x, y, 16); });
            cairo_fill(cr);
            // Without this the outline would erase the paper instead of painting on it.
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            RoundedRect(cr, 56, 56, w - 112, h - 112, 4);
            StrokeLine(cr, pal.accent, 5);
            break;
        }
        default: {  // clouds above and below
            Rng rng(look.rng);
            for (double y : {0.0, h}) {
                for (int i = 0; i < 8; ++i) {
                    // The eight centres are about 103 apart (720 / 7) and the clouds are at least
                    // 170 wide, so they overlap into a closed bank. The shift of 30 moves both
                    // rows towards the middle.
                    Cloud(cr, i * w / 7, y + (y == 0 ? 30 : -30), rng.Range(170, 240), rng.Range(110, 150));
                    DrawShape(cr, Plain(Hex(0xFFFFFF), 3));
                }
            }
            break;
        }
    }
}

void AddFrames(WorkList& list) {
    for (int n = 1; n <= 12; ++n) {
        PictureJob job = NumberedPicture("Assets/Clothes/Frames/", "Assets/Clothes/Frames/Icons/", n, "Frames",
                                         kBackgroundWidth, kBackgroundHeight, IconStyle::Contain);
        job.sheetCell = 180;
        job.iconBackdrop = FrameBackdrop;
        // n is captured by value because the loop goes on changing it; a reference would no longer
        // give this frame's number when the job is drawn.
        job.draw = [n](cairo_t* cr) { DrawFrame(cr, n, kBackgroundWidth, kBackgroundHeight); };
        list.pictures.push_back(std::move(job));
    }
}

}  // namespace artgen
