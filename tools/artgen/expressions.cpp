/*
 * Draws the eyes, brows and mouth of a figure on a cairo context, picking the shapes by style.
 * EachEye moves the origin to each eye in turn, mirrors the one on the -x side and hands an
 * EyeCanvas to a callback, so a style is described once and fits both eyes. Brows repeat that
 * mirroring at their own height, while the mouth is drawn once in units scaled to the head. Later
 * paint covers earlier paint, so the order of calls within a style matters. Paired cairo_save and
 * cairo_restore calls keep transforms and clips from leaking out.
 */
#include "expressions.h"

#include <cmath>

#include "paint.h"
#include "shapes.h"

namespace artgen {
namespace {

constexpr Rgb kLash = Hex(0x4B2B45);
constexpr Rgb kMouthLine = Hex(0x8E3F55);
constexpr Rgb kMouthInside = Hex(0xB4495F);
constexpr Rgb kTongue = Hex(0xFF9AAE);
constexpr Rgb kTear = Hex(0xA8DDF8);

// Draws one eye with the outer corner towards +x, centred on the origin.
class EyeCanvas {
 public:
  EyeCanvas(cairo_t* cr, double w, double h) : cr_(cr), w_(w), h_(h) {}

  // Layers the eye from back to front: white, iris, pupil, then highlights and lash. irisScale
  // resizes iris, pupil and highlights together, while lidDrop is a fraction of the eye height.
  void OpenEye(Rgb iris, double irisScale = 1.0, double lidDrop = 0.0) {
    cairo_save(cr_);
    // Only what lies below -0.5h + lidDrop * h survives the clip. With lidDrop 0.32 that edge is
    // at -0.18h, while the white begins at 0.04h - 0.47h = -0.43h, so a strip of 0.25h disappears.
    if (lidDrop > 0) {  // a lowered lid hides the top of the eye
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
    // The gradient is centred on the origin although the iris sits 0.06h lower. The strip of iris
    // below ry keeps the last colour, because cairo pads gradients by default.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -ry, 0, ry);
    const Rgb top = Darken(iris, 0.55), mid = iris, low = Lighten(iris, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
    cairo_set_source(cr_, g);
    // Preserving the path lets the same ellipse be stroked as the dark rim. The context holds its
    // own reference to the gradient, so destroying it right afterwards is fine.
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(g);
    SetColour(cr_, Darken(iris, 0.6));
    cairo_set_line_width(cr_, 2);
    cairo_stroke(cr_);
    Ellipse(cr_, -w_ * 0.03, h_ * 0.08, rx * 0.48, ry * 0.5);
    SetColour(cr_, Darken(iris, 0.7));
    cairo_fill(cr_);
    // The clip ends here, so the highlights and the lash are drawn whole even where they reach
    // above the lowered lid edge.
    cairo_restore(cr_);
    Shine(irisScale);
    UpperLash(lidDrop);
  }

  // The centres of both spots are fixed and only their size follows scale, so a repeated call puts
  // highlights back in the same places after something was painted over them.
  void Shine(double scale = 1.0) {
    Ellipse(cr_, -w_ * 0.16, -h_ * 0.12, w_ * 0.15 * scale, h_ * 0.13 * scale);
    SetColour(cr_, Hex(0xFFFFFF));
    cairo_fill(cr_);
    Circle(cr_, w_ * 0.14, h_ * 0.24, w_ * 0.065 * scale);
    SetColour(cr_, Hex(0xFFFFFF), 0.9);
    cairo_fill(cr_);
  }

  // The whole lash moves down by lidDrop * h, and its middle point drops a further 0.3 of that,
  // which flattens the arch. At 0.32 the middle lies 0.22h - 0.096h = 0.124h above y instead of
  // 0.22h.
  void UpperLash(double lidDrop = 0.0) {
    const double y = -h_ * 0.36 + lidDrop * h_;
    Polyline spine = QuadPoints({-w_ * 0.56, y + h_ * 0.2}, {-w_ * 0.05, y - h_ * 0.22 + lidDrop * h_ * 0.3},
                                {w_ * 0.6, y + h_ * 0.06});
    spine.push_back({w_ * 0.72, y - h_ * 0.04});  // the flick at the outer corner
    SetColour(cr_, kLash);
    TaperedStroke(cr_, spine, 3, 8, 4);
    cairo_fill(cr_);
  }

  // Starts just under the white, whose lowest point is 0.51h, and covers only the stretch from
  // -0.12w to 0.38w, so the line leans to the outer corner.
  void LowerLash() {
    cairo_move_to(cr_, -w_ * 0.12, h_ * 0.52);
    cairo_curve_to(cr_, w_ * 0.05, h_ * 0.56, w_ * 0.25, h_ * 0.52, w_ * 0.38, h_ * 0.42);
    StrokeLine(cr_, kLash, 2.2, 0.7);
  }

  void LongLashes() {
    for (int i = 0; i < 3; ++i) {
      // The lashes start at 0.28w, 0.44w and 0.60w and at -0.36h, -0.28h and -0.20h, stepping down
      // towards the outer corner. Their lengths are in fixed units and do not grow with the eye.
      const double x = w_ * (0.28 + 0.16 * i), y = -h_ * (0.36 - 0.08 * i);
      SetColour(cr_, kLash);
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
      const double x = w_ * (0.28 + 0.16 * i), y = h_ * (0.12 - 0.08 * i);
      SetColour(cr_, kLash);
      TaperedStroke(cr_, QuadPoints({x, y}, {x + 4, y + 6}, {x + 8, y + 12}, 5), 3, 2.5, 1);
      cairo_fill(cr_);
    }
  }

  // Placed on the inner side, at 0.72h, which is clear of the white's lower edge at 0.51h.
  void Tear() {
    Drop(cr_, -w_ * 0.3, h_ * 0.72, w_ * 0.12);
    Paint tear = Plain(kTear, 1.5);
    DrawShape(cr_, tear);
  }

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
    // Comes last so that the lash covers the top rim of the white and anything of the heart that
    // reaches it.
    UpperLash();
  }

  void StarIris(Rgb iris) {
    OpenEye(iris);
    SoftStar(cr_, -w_ * 0.03, h_ * 0.08, w_ * 0.26, w_ * 0.12, 5);
    SetColour(cr_, Hex(0xFFF6B0));
    cairo_fill(cr_);
    // The star may cover part of the highlights that OpenEye already drew, so they are painted
    // again, slightly smaller.
    Shine(0.8);
  }

  void ButtonEye() {
    Ellipse(cr_, 0, h_ * 0.08, w_ * 0.34, h_ * 0.42);
    // The gradient ends match the ellipse exactly: 0.08h - 0.42h = -0.34h at the top and 0.08h +
    // 0.42h = 0.5h at the bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -h_ * 0.34, 0, h_ * 0.5);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.18, 0.1, 0.16);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.42, 0.26, 0.36);
    cairo_set_source(cr_, g);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);
    Circle(cr_, -w_ * 0.1, -h_ * 0.08, w_ * 0.12);
    SetColour(cr_, Hex(0xFFFFFF));
    cairo_fill(cr_);
    // Still white, since the source colour set for the larger spot stays in force after a fill.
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
    // The slit goes over the round pupil from OpenEye and is narrower but taller: 0.07w by 0.3h
    // against about 0.19w by 0.21h in radii.
    Ellipse(cr_, -w_ * 0.03, h_ * 0.08, w_ * 0.07, h_ * 0.3);
    SetColour(cr_, Darken(iris, 0.75));
    cairo_fill(cr_);
    Shine(0.85);
    SetColour(cr_, kLash);
    TaperedStroke(cr_, QuadPoints({w_ * 0.5, -h_ * 0.3}, {w_ * 0.75, -h_ * 0.4}, {w_ * 0.9, -h_ * 0.58}, 6), 6, 4, 1);
    cairo_fill(cr_);
  }

 private:
  // Borrowed from the caller and not released here. The origin and mirroring must already be set
  // on it, as EachEye does.
  cairo_t* cr_;
  double w_, h_;
};

void EachEye(cairo_t* cr, const Figure& f, auto&& draw) {
  for (int side : {-1, 1}) {
    cairo_save(cr);
    // Translating before scaling matters: the other way round, the mirror would also flip the
    // offset from the face centre.
    cairo_translate(cr, f.cx + side * f.eyeDx, f.eyeY);
    cairo_scale(cr, side, 1);  // mirrored so the outer corner is always +x
    EyeCanvas eye(cr, f.eyeW, f.eyeH);
    draw(eye, side);
    cairo_restore(cr);
  }
}

}  // namespace

Rgb PaleHairColour() { return Hex(0xF7F2F0); }

// Button, Heart, Happy, Closed and Dot ignore iris, and Wink uses it for one eye only. There is no
// default case, so a new enum value draws nothing until it gets a branch.
void DrawEyeStyle(cairo_t* cr, const Figure& f, EyeStyle style, Rgb iris) {
  EachEye(cr, f, [&](EyeCanvas& eye, int side) {
    switch (style) {
      case EyeStyle::Classic: eye.OpenEye(iris); break;
      case EyeStyle::Sparkle:
        eye.OpenEye(iris);
        eye.LowerLash();
        break;
      case EyeStyle::Button: eye.ButtonEye(); break;
      case EyeStyle::Heart: eye.HeartIris(Hex(0xFF6F9E)); break;
      case EyeStyle::Sleepy: eye.OpenEye(iris, 1.0, 0.32); break;
      case EyeStyle::Cat: eye.CatEye(iris); break;
      case EyeStyle::Happy: eye.HappyArc(); break;
      case EyeStyle::Wink:
        // The side is needed because mirroring alone would give both eyes the same expression. The
        // eye at f.cx - f.eyeDx stays open.
        if (side < 0) eye.OpenEye(iris);
        else eye.HappyArc();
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
      case EyeStyle::Closed: eye.ClosedArc(); break;
      case EyeStyle::Sad:
        eye.OpenEye(iris, 0.92, 0.14);
        eye.Tear();
        break;
      case EyeStyle::Star: eye.StarIris(iris); break;
      case EyeStyle::Dot: eye.DotEye(); break;
    }
  });
}

// Lengths follow the eye width, but heights and thicknesses are fixed units. Each case only builds
// a path; the DrawShape call after the switch paints it, so a new style must leave its path
// unpainted.
void DrawBrowStyle(cairo_t* cr, const Figure& f, BrowStyle style, Rgb colour) {
  const double w = f.eyeW * 0.95;
  Paint paint = Plain(colour, 2.0);
  paint.gloss = false;
  paint.sheen = 0.1;
  paint.lineColour = Mix(Darken(colour, 0.4), Hex(0x6A4A55), 0.3);
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, f.cx + side * f.eyeDx, f.browY);
    cairo_scale(cr, side, 1);  // +x is the outer end
    switch (style) {
      case BrowStyle::Soft: TaperedStroke(cr, QuadPoints({-w * 0.5, 4}, {0, -9}, {w * 0.5, 2}), 9, 8, 3); break;
      case BrowStyle::Straight: TaperedStroke(cr, QuadPoints({-w * 0.5, 0}, {0, -3}, {w * 0.5, 1}), 9, 8, 4); break;
      case BrowStyle::Round:
        Ellipse(cr, -w * 0.15, -2, w * 0.26, 7);
        break;
      case BrowStyle::Bold: TaperedStroke(cr, QuadPoints({-w * 0.5, 3}, {0, -8}, {w * 0.55, 2}), 15, 13, 6); break;
      case BrowStyle::Thin: TaperedStroke(cr, QuadPoints({-w * 0.45, 2}, {0, -10}, {w * 0.5, 3}), 4.5, 4, 2); break;
      // The inner end is at y = 8 and the outer end at -8, so the brow climbs outwards, as y grows
      // downwards.
      case BrowStyle::Confident:
        TaperedStroke(cr, QuadPoints({-w * 0.5, 8}, {0, -2}, {w * 0.5, -8}), 10, 8, 3);
        break;
      case BrowStyle::Sad:  // inner ends raised
        TaperedStroke(cr, QuadPoints({-w * 0.5, -12}, {-w * 0.05, -6}, {w * 0.5, 6}), 9, 8, 3);
        break;
      case BrowStyle::Happy:  // lifted, high arches
        TaperedStroke(cr, QuadPoints({-w * 0.5, -4}, {0, -22}, {w * 0.5, -6}), 9, 8, 3);
        break;
    }
    DrawShape(cr, paint);
    cairo_restore(cr);
  }
}

void DrawMouthStyle(cairo_t* cr, const Figure& f, MouthStyle style) {
  // Mouth coordinates are written for a head with headRx 142. At headRx 71 the scale is 0.5 and a
  // half-width of 16 becomes 8. headRx must not be zero, since cairo rejects a zero scale and puts
  // the context in an error state.
  const double s = f.headRx / 142.0;
  cairo_save(cr);
  cairo_translate(cr, f.cx, f.mouthY);
  cairo_scale(cr, s, s);
  auto line = [&](double width = 4.2) { StrokeLine(cr, kMouthLine, width); };
  // Here w is half the mouth width. The lower curve bottoms out at 0.25 * -0.25h + 0.75 * 0.9h,
  // about 0.61h, so with h = 18 the mouth reaches down to about 11.
  auto openMouth = [&](double w, double h, bool tongue, bool tooth) {
    cairo_move_to(cr, -w, -h * 0.25);
    cairo_curve_to(cr, -w * 0.5, -h * 0.35, w * 0.5, -h * 0.35, w, -h * 0.25);
    cairo_curve_to(cr, w * 0.9, h * 0.9, -w * 0.9, h * 0.9, -w, -h * 0.25);
    cairo_close_path(cr);
    Paint inside = Plain(kMouthInside, 2.5);
    inside.lineColour = kMouthLine;
    inside.gloss = false;
    // The outline is copied before painting because it is needed again as a clip. The copy belongs
    // to this lambda and must be destroyed at the end.
    cairo_path_t* shape = cairo_copy_path(cr);
    DrawShape(cr, inside);
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    if (tongue) {
      // The tongue spans 0.24h to 1.0h, beyond the lower lip at about 0.61h, and the clip trims it
      // to the mouth. The teeth likewise start above the upper lip and are cut by it.
      Ellipse(cr, 0, h * 0.62, w * 0.55, h * 0.38);
      SetColour(cr, kTongue);
      cairo_fill(cr);
    }
    if (tooth) {
      RoundedRect(cr, -w * 0.45, -h * 0.4, w * 0.9, h * 0.3, 3);
      SetColour(cr, Hex(0xFFFFFF));
      cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_path_destroy(shape);
  };
  switch (style) {
    case MouthStyle::Smile:
      cairo_move_to(cr, -13, -3);
      cairo_curve_to(cr, -6, 7, 6, 7, 13, -3);
      line();
      break;
    case MouthStyle::OpenSmile: openMouth(16, 18, true, false); break;
    case MouthStyle::Cat:
      cairo_move_to(cr, -16, -4);
      cairo_curve_to(cr, -12, 6, -3, 6, 0, -2);
      cairo_curve_to(cr, 3, 6, 12, 6, 16, -4);
      line(3.8);
      break;
    case MouthStyle::Small:
      Ellipse(cr, 0, 2, 6, 7);
      {
        Paint p = Plain(kMouthInside, 2.2);
        p.lineColour = kMouthLine;
        DrawShape(cr, p);
      }
      break;
    case MouthStyle::Grin: openMouth(19, 16, false, true); break;
    case MouthStyle::Tongue:
      cairo_move_to(cr, -14, -3);
      cairo_curve_to(cr, -6, 6, 6, 6, 14, -3);
      line();
      // Drawn after the smile line so that the tongue hangs over it.
      Ellipse(cr, 4, 7, 7, 8);
      {
        Paint p = Plain(kTongue, 2.2);
        p.lineColour = kMouthLine;
        DrawShape(cr, p);
      }
      break;
    case MouthStyle::Pout:
      // Two bulges meeting at (-2, 0), open on the left like a figure 3.
      cairo_move_to(cr, -5, -6);
      cairo_curve_to(cr, 3, -6, 3, 0, -2, 0);
      cairo_curve_to(cr, 3, 0, 3, 7, -5, 7);
      line(3.6);
      break;
    case MouthStyle::Laugh: openMouth(24, 26, true, true); break;
    case MouthStyle::Smirk:
      cairo_move_to(cr, -12, 1);
      cairo_curve_to(cr, -4, 6, 6, 4, 13, -5);
      line();
      break;
    case MouthStyle::Fang:
      cairo_move_to(cr, -14, -3);
      cairo_curve_to(cr, -6, 7, 6, 7, 14, -3);
      line();
      cairo_move_to(cr, 3, 3);
      cairo_line_to(cr, 9, 1.5);
      cairo_line_to(cr, 6.5, 10);
      cairo_close_path(cr);
      {
        Paint p = Plain(Hex(0xFFFFFF), 1.5);
        p.lineColour = kMouthLine;
        p.gloss = false;
        DrawShape(cr, p);
      }
      break;
    case MouthStyle::Flat:
      cairo_move_to(cr, -9, 0);
      cairo_curve_to(cr, -3, 2, 3, 2, 9, 0);
      line(3.8);
      break;
    case MouthStyle::Sad:
      // The corners sit at y = 6 and the middle of the curve at 0.25 * 6 + 0.75 * -5 = -2.25,
      // which turns the mouth down.
      cairo_move_to(cr, -14, 6);
      cairo_curve_to(cr, -6, -5, 6, -5, 14, 6);
      line();
      break;
    case MouthStyle::OpenRound:  // wide open, waiting for the spoon
      Ellipse(cr, 0, 4, 17, 19);
      {
        Paint p = Plain(kMouthInside, 2.5);
        p.lineColour = kMouthLine;
        p.gloss = false;
        DrawShape(cr, p);
      }
      // This tongue needs no clip: it spans y 7 to 21 and stays inside the mouth ellipse, which
      // reaches 23.
      Ellipse(cr, 0, 14, 10, 7);
      SetColour(cr, kTongue);
      cairo_fill(cr);
      break;
    case MouthStyle::Lips:
      cairo_move_to(cr, -12, 0);
      cairo_curve_to(cr, -6, -6, -2, -4, 0, -2);
      cairo_curve_to(cr, 2, -4, 6, -6, 12, 0);
      cairo_curve_to(cr, 6, 8, -6, 8, -12, 0);
      cairo_close_path(cr);
      {
        Paint p = Plain(Hex(0xF77F9C), 2);
        p.lineColour = kMouthLine;
        DrawShape(cr, p);
      }
      break;
  }
  cairo_restore(cr);
}

}  // namespace artgen
