// Eyes by expression: open eyes with a glowing iris, closed, happy and sad ones.
#include <cmath>

#include "expressions.h"
#include "paint.h"
#include "shapes.h"

namespace artgen {
namespace {

constexpr Rgb kLash = Hex(0x4B2B45);
constexpr Rgb kTear = Hex(0xA8DDF8);

// Draws one eye with the outer corner towards +x, centred on the origin.
class EyeCanvas {
public:
    EyeCanvas(cairo_t* cr, double w, double h) : cr_(cr), w_(w), h_(h) {}

    // Units are relative to the eye: the white reaches 0.5w to either side. Highlights and lash
    // are part of this call, so a style that paints on the iris afterwards has to redraw the
    // highlights it covers.
    void OpenEye(Rgb iris, double irisScale = 1.0, double lidDrop = 0.0) {
        cairo_save(cr_);
        if (lidDrop > 0) {  // a lowered lid hides the top of the eye
            // The rectangle is wider and taller than the eye, so only its top edge cuts anything.
            // For lidDrop 0.14 that edge is -0.36h and trims 0.07h from the white, which starts at
            // -0.43h.
            cairo_rectangle(cr_, -w_, -h_ * 0.5 + lidDrop * h_, 2 * w_, 2 * h_);
            cairo_clip(cr_);
        }
        // white of the eye
        Ellipse(cr_, 0, h_ * 0.04, w_ * 0.5, h_ * 0.47);
        Paint white = Plain(Hex(0xFFFFFF), 1.5);
        white.lineColour = Hex(0xC9B3C4);
        white.gloss = false;
        white.sheen = 0;
        DrawShape(cr_, white);
        // iris, dark at the top and glowing at the bottom
        const double rx = w_ * 0.42 * irisScale, ry = h_ * 0.45 * irisScale;
        Ellipse(cr_, -w_ * 0.03, h_ * 0.06, rx, ry);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -ry, 0, ry);
        const Rgb top = Darken(iris, 0.55), mid = iris, low = Lighten(iris, 0.45);
        cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(g, 0.55, mid.r, mid.g, mid.b);
        cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
        cairo_set_source(cr_, g);
        // The iris path is kept for the stroke that outlines it; a plain fill would clear it.
        cairo_fill_preserve(cr_);
        cairo_pattern_destroy(g);
        SetColour(cr_, Darken(iris, 0.6));
        cairo_set_line_width(cr_, 2);
        cairo_stroke(cr_);
        Ellipse(cr_, -w_ * 0.03, h_ * 0.08, rx * 0.48, ry * 0.5);
        SetColour(cr_, Darken(iris, 0.7));
        cairo_fill(cr_);
        // Restoring before the last two calls lifts the lid clip, which would otherwise cut into
        // the lash drawn along that very edge.
        cairo_restore(cr_);
        Shine(irisScale);
        UpperLash(lidDrop);
    }

    void Shine(double scale = 1.0) {
        // The larger spot sits up towards the nose and the smaller one down towards the outer
        // corner. Because the canvas is mirrored, the highlights of the two eyes are mirrored too.
        Ellipse(cr_, -w_ * 0.16, -h_ * 0.12, w_ * 0.15 * scale, h_ * 0.13 * scale);
        SetColour(cr_, Hex(0xFFFFFF));
        cairo_fill(cr_);
        Circle(cr_, w_ * 0.14, h_ * 0.24, w_ * 0.065 * scale);
        SetColour(cr_, Hex(0xFFFFFF), 0.9);
        cairo_fill(cr_);
    }

    void UpperLash(double lidDrop = 0.0) {
        // Everything in the lash hangs on this height: -0.36h for an open eye, -0.04h with a
        // lidDrop of 0.32, so lash and lid clip come down together.
        const double y = -h_ * 0.36 + lidDrop * h_;
        Polyline spine = QuadPoints({-w_ * 0.56, y + h_ * 0.2}, {-w_ * 0.05, y - h_ * 0.22 + lidDrop * h_ * 0.3},
                                    {w_ * 0.6, y + h_ * 0.06});
        spine.push_back({w_ * 0.72, y - h_ * 0.04});  // the flick at the outer corner
        SetColour(cr_, kLash);
        TaperedStroke(cr_, spine, 3, 8, 4);
        cairo_fill(cr_);
    }

    void LowerLash() {
        cairo_move_to(cr_, -w_ * 0.12, h_ * 0.52);
        cairo_curve_to(cr_, w_ * 0.05, h_ * 0.56, w_ * 0.25, h_ * 0.52, w_ * 0.38, h_ * 0.42);
        StrokeLine(cr_, kLash, 2.2, 0.7);
    }

    void LongLashes() {
        for (int i = 0; i < 3; ++i) {
            const double x = w_ * (0.28 + 0.16 * i), y = -h_ * (0.36 - 0.08 * i);
            SetColour(cr_, kLash);
            // The tips rise by 10, 8 and 6 units as i goes from 0 to 2, so the lashes flatten
            // towards the outer corner.
            TaperedStroke(cr_, QuadPoints({x - 4, y + 3}, {x + 6, y - 4}, {x + 14, y - 10 + i * 2}, 6), 4, 3, 1);
            cairo_fill(cr_);
        }
    }

    // ^ : an arc bowed upwards
    void HappyArc() {
        SetColour(cr_, kLash);
        TaperedStroke(cr_, QuadPoints({-w_ * 0.5, h_ * 0.12}, {0, -h_ * 0.5}, {w_ * 0.5, h_ * 0.12}), 4, 8, 4);
        cairo_fill(cr_);
    }

    // closed, resting lids: an arc bowed downwards with two small lashes
    void ClosedArc() {
        SetColour(cr_, kLash);
        TaperedStroke(cr_, QuadPoints({-w_ * 0.5, 0}, {0, h_ * 0.42}, {w_ * 0.52, -h_ * 0.02}), 4, 7, 4);
        cairo_fill(cr_);
        for (int i = 0; i < 2; ++i) {
            // The roots are at 0.28w, 0.12h and 0.44w, 0.04h, rising with the arc as it climbs to
            // the outer corner.
            const double x = w_ * (0.28 + 0.16 * i), y = h_ * (0.12 - 0.08 * i);
            SetColour(cr_, kLash);
            TaperedStroke(cr_, QuadPoints({x, y}, {x + 4, y + 6}, {x + 8, y + 12}, 5), 3, 2.5, 1);
            cairo_fill(cr_);
        }
    }

    void Tear() {
        Drop(cr_, -w_ * 0.3, h_ * 0.72, w_ * 0.12);
        Paint tear = Plain(kTear, 1.5);
        DrawShape(cr_, tear);
    }

    // Builds its own white instead of calling OpenEye, which would also paint an iris and pupil
    // under the heart.
    void HeartIris(Rgb colour) {
        Ellipse(cr_, 0, h_ * 0.04, w_ * 0.5, h_ * 0.47);
        Paint white = Plain(Hex(0xFFFFFF), 1.5);
        white.lineColour = Hex(0xC9B3C4);
        white.gloss = false;
        DrawShape(cr_, white);
        Heart(cr_, -w_ * 0.02, h_ * 0.1, w_ * 0.95);
        Paint heart = Plain(colour, 2);
        DrawShape(cr_, heart);
        Circle(cr_, -w_ * 0.18, -h_ * 0.06, w_ * 0.1);
        SetColour(cr_, Hex(0xFFFFFF));
        cairo_fill(cr_);
        UpperLash();
    }

    void StarIris(Rgb iris) {
        OpenEye(iris);
        SoftStar(cr_, -w_ * 0.03, h_ * 0.08, w_ * 0.26, w_ * 0.12, 5);
        SetColour(cr_, Hex(0xFFF6B0));
        cairo_fill(cr_);
        // Highlights go on again last, so that the star does not hide them.
        Shine(0.8);
    }

    // Has no white, lash or iris colour parameter: the dark gradient is fixed, and two white spots
    // give it depth.
    void ButtonEye() {
        Ellipse(cr_, 0, h_ * 0.08, w_ * 0.34, h_ * 0.42);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -h_ * 0.34, 0, h_ * 0.5);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.18, 0.1, 0.16);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.42, 0.26, 0.36);
        cairo_set_source(cr_, g);
        cairo_fill(cr_);
        cairo_pattern_destroy(g);
        Circle(cr_, -w_ * 0.1, -h_ * 0.08, w_ * 0.12);
        SetColour(cr_, Hex(0xFFFFFF));
        cairo_fill(cr_);
        Circle(cr_, w_ * 0.1, h_ * 0.26, w_ * 0.06);
        cairo_fill(cr_);
    }

    void DotEye() {
        Ellipse(cr_, 0, h_ * 0.1, w_ * 0.17, h_ * 0.2);
        SetColour(cr_, Hex(0x3E2438));
        cairo_fill(cr_);
        Circle(cr_, -w_ * 0.05, h_ * 0.03, w_ * 0.05);
        SetColour(cr_, Hex(0xFFFFFF));
        cairo_fill(cr_);
    }

    void CatEye(Rgb iris) {
        OpenEye(iris, 0.95);
        Ellipse(cr_, -w_ * 0.03, h_ * 0.08, w_ * 0.07, h_ * 0.3);
        SetColour(cr_, Darken(iris, 0.75));
        cairo_fill(cr_);
        // The slit pupil can run over the highlights from OpenEye, so they are repeated on top of
        // it.
        Shine(0.85);
        SetColour(cr_, kLash);
        // An extra wing beyond the flick of the normal lash: it ends at 0.9w, -0.58h, where the
        // flick stops at 0.72w, -0.40h.
        TaperedStroke(cr_, QuadPoints({w_ * 0.5, -h_ * 0.3}, {w_ * 0.75, -h_ * 0.4}, {w_ * 0.9, -h_ * 0.58}, 6), 6, 4,
                      1);
        cairo_fill(cr_);
    }

private:
    // Not owned: the canvas lives only for one callback, inside the save and restore pair of
    // EachEye.
    cairo_t* cr_;
    double w_, h_;
};

// Calls draw(eye, side) once for side -1 and once for 1, with the origin on the eye centre. The
// state is restored after each call, so the second eye does not inherit the first one's mirroring.
void EachEye(cairo_t* cr, const Figure& f, auto&& draw) {
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, f.cx + side * f.eyeDx, f.eyeY);
        cairo_scale(cr, side, 1);  // mirrored so the outer corner is always +x
        EyeCanvas eye(cr, f.eyeW, f.eyeH);
        draw(eye, side);
        cairo_restore(cr);
    }
}

}  // namespace

// The callback runs once per eye, and styles differ mainly in which canvas calls they stack.
// Details go after the base eye, because OpenEye paints an opaque white that would cover them.
void DrawEyeStyle(cairo_t* cr, const Figure& f, EyeStyle style, Rgb iris) {
    EachEye(cr, f, [&](EyeCanvas& eye, int side) {
        switch (style) {
            case EyeStyle::Classic:
                eye.OpenEye(iris);
                break;
            case EyeStyle::Sparkle:
                eye.OpenEye(iris);
                eye.LowerLash();
                break;
            case EyeStyle::Button:
                eye.ButtonEye();
                break;
            case EyeStyle::Heart:
                eye.HeartIris(Hex(0xFF6F9E));
                break;
            case EyeStyle::Sleepy:
                // The white's top is cut at -0.18h, leaving an eye about two thirds open.
                eye.OpenEye(iris, 1.0, 0.32);
                break;
            case EyeStyle::Cat:
                eye.CatEye(iris);
                break;
            case EyeStyle::Happy:
                eye.HappyArc();
                break;
            case EyeStyle::Wink:
                // The only style that looks at side: one eye stays open and the other, at f.cx +
                // f.eyeDx, becomes the happy arc.
                if (side < 0)
                    eye.OpenEye(iris);
                else
                    eye.HappyArc();
                break;
            case EyeStyle::Teary:
                eye.OpenEye(iris, 1.05);
                eye.Shine(0.7);
                eye.LowerLash();
                break;
            case EyeStyle::Lashes:
                eye.OpenEye(iris);
                eye.LongLashes();
                eye.LowerLash();
                break;
            case EyeStyle::Closed:
                eye.ClosedArc();
                break;
            case EyeStyle::Sad:
                eye.OpenEye(iris, 0.92, 0.14);
                // Comes after OpenEye has lifted its lid clip, and hangs below the eye on the side
                // of the nose.
                eye.Tear();
                break;
            case EyeStyle::Star:
                eye.StarIris(iris);
                break;
            case EyeStyle::Dot:
                eye.DotEye();
                break;
        }
    });
}

}  // namespace artgen
