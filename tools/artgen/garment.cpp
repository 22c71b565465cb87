/*
 * Turns a figure's measurements into closed clothing outlines on the current cairo path, without
 * painting them. The helpers return point lists in a fixed direction, neck to hem down one side or
 * across the neckline, and the torso functions join these so the outline goes round once without
 * crossing itself. The head functions work the other way, keeping later drawing off the face.
 */
#include "garment.h"

#include <algorithm>
#include <cmath>

#include "shapes.h"

namespace artgen {
namespace {

// Leaves out the two neck corners, which come from Side, so a single middle point is enough for
// Vee and Boat.
Polyline NeckEdge(const Figure& f, const TopCut& cut, int fromSide) {
    // from the neck point on `fromSide` across to the other side
    const double c = f.cx;
    const double y = f.shoulderY - 10;
    const double w = f.neckHalf + 8;
    Polyline pts;
    switch (cut.neck) {
        case Neckline::Round:
            pts = {{c + fromSide * w * 0.55, y + cut.neckDepth * 0.8},
                   {c - fromSide * w * 0.55, y + cut.neckDepth * 0.8}};
            break;
        case Neckline::Vee:
            // With the default neckDepth of 10 the point lands 26 below y, which is 16 below the
            // shoulder line.
            pts = {{c, y + cut.neckDepth * 2.6}};
            break;
        case Neckline::Square:
            pts = {{c + fromSide * w * 0.8, y + cut.neckDepth * 1.5},
                   {c - fromSide * w * 0.8, y + cut.neckDepth * 1.5}};
            break;
        case Neckline::High:
            // Measured from neckTop and not from neckDepth. Side puts the corners at neckTop + 10,
            // so the collar edge dips by 4.
            pts = {{c + fromSide * w * 0.3, f.neckTop + 14}, {c - fromSide * w * 0.3, f.neckTop + 14}};
            break;
        case Neckline::Boat:
            pts = {{c, y + 4}};
            break;
    }
    return pts;
}

double NeckWidth(const Figure& f, const TopCut& cut) {
    switch (cut.neck) {
        case Neckline::High:
            return f.neckHalf + 3;
        case Neckline::Boat:
            return f.neckHalf + 22;
        default:
            return f.neckHalf + 8;
    }
}

Polyline Side(const Figure& f, const TopCut& cut, int side) {
    // from the neck down the side to the hem, on one side
    const double c = f.cx;
    const double m = cut.margin;
    const double neckY = cut.neck == Neckline::High ? f.neckTop + 10 : f.shoulderY - 10;
    const double armpit = f.shoulderY + 30;
    Polyline pts = {{c + side * NeckWidth(f, cut), neckY},
                    {c + side * (f.shoulderHalf + m), f.shoulderY + 3},
                    {c + side * (TorsoHalfWidth(f, armpit) + m), armpit}};
    // A hem near or above the waist skips this point, otherwise the outline would run down to the
    // waist and back up.
    if (cut.bottomY > f.waistY + 10) pts.push_back({c + side * (f.waistHalf + m), f.waistY});
    // Flare is added per side: hipHalf 50, margin 4 and flare 10 put a long hem 64 from the axis.
    const double hemHalf = (cut.bottomY > f.hipY ? f.hipHalf : TorsoHalfWidth(f, cut.bottomY)) + m + cut.flare;
    pts.push_back({c + side * hemHalf, cut.bottomY});
    return pts;
}

}  // namespace

void TorsoPiece(cairo_t* cr, const Figure& f, const TopCut& cut) {
    Polyline left = Side(f, cut, -1), right = Side(f, cut, 1);
    Polyline pts = left;
    pts.push_back({f.cx, cut.bottomY + 6});
    // The right side is added in reverse, hem to neck, so the outline carries on from the left hem
    // and the neckline can close it.
    pts.insert(pts.end(), right.rbegin(), right.rend());
    const Polyline neck = NeckEdge(f, cut, 1);
    pts.insert(pts.end(), neck.begin(), neck.end());
    SmoothClosed(cr, pts, 0.7);
}

void OpenFrontPanel(cairo_t* cr, const Figure& f, const TopCut& cut, int side, double gap) {
    Polyline pts = Side(f, cut, side);
    // Multiplying by side keeps a positive gap on the panel's own half; from here the points climb
    // the front edge back to the neck.
    pts.push_back({f.cx + side * gap, cut.bottomY + 4});
    pts.push_back({f.cx + side * gap, f.shoulderY + 30});
    pts.push_back({f.cx + side * (f.neckHalf + 2), f.shoulderY - 8});
    SmoothClosed(cr, pts, 0.5);
}

void Sleeve(cairo_t* cr, const Limb& arm, double length, double margin, double endFlare) {
    const Point start = Along(arm, -0.06);
    const Point end = Along(arm, length);
    // The extra 2 applies at the shoulder end alone, so a sleeve without endFlare tapers slightly.
    Capsule(cr, start, arm.radius + margin + 2, end, arm.radius + margin + endFlare);
}

void PuffSleeve(cairo_t* cr, const Figure& f, const Limb& arm, double size) {
    const Point p = Along(arm, 0.12);
    const double side = arm.from.x < f.cx ? -1 : 1;
    Ellipse(cr, p.x + side * 4, p.y, arm.radius + size, arm.radius + size * 0.85);
}

void WideSleeve(cairo_t* cr, const Figure& f, const Limb& arm, double reach, double drop) {
    const double side = arm.from.x < f.cx ? -1 : 1;
    SmoothClosed(cr,
                 {Along(arm, -0.05), Along(arm, reach) + Point{side * 20, 0},
                  Along(arm, reach + 0.05) + Point{-side * 16, drop}, Along(arm, 0.25) + Point{-side * 20, drop * 0.6}},
                 0.6);
}

void Trousers(cairo_t* cr, const Figure& f, double topY, double length, double margin, double flare) {
    const double c = f.cx;
    const Point lEnd = Along(f.legLeft, length), rEnd = Along(f.legRight, length);
    const double lw = f.legLeft.radius + margin, rw = f.legRight.radius + margin;
    // Short legs pull the crotch up so it stays above the hems: crotchY 300 with hems at 290 gives
    // min(304, 284) = 284.
    const double crotch = std::min(f.crotchY + 4, lEnd.y - 6);
    Polyline pts = {{c - TorsoHalfWidth(f, topY) - margin, topY},
                    {c - f.hipHalf - margin, f.hipY},
                    {lEnd.x - lw - flare, lEnd.y},
                    {lEnd.x + lw * 0.9 + flare * 0.4, lEnd.y + 2},
                    {c, crotch},
                    {rEnd.x - rw * 0.9 - flare * 0.4, rEnd.y + 2},
                    {rEnd.x + rw + flare, rEnd.y},
                    {c + f.hipHalf + margin, f.hipY},
                    {c + TorsoHalfWidth(f, topY) + margin, topY}};
    SmoothClosed(cr, pts, 0.45);
}

void SkirtShape(cairo_t* cr, const Figure& f, double topY, double bottomY, double flare, int scallops) {
    const double c = f.cx;
    const double top = TorsoHalfWidth(f, topY) + 4;
    const double hem = std::max(f.hipHalf, top) + 6 + flare;
    Polyline pts = {{c - top, topY}, {c - (top + hem) / 2 - 4, (topY + bottomY) / 2}};
    // At least 1, so a plain skirt still gets three hem points and t never divides by zero.
    const int n = std::max(1, scallops);
    for (int i = 0; i <= n * 2; ++i) {
        const double t = static_cast<double>(i) / (n * 2);
        const double x = c - hem + 2 * hem * t;
        // Odd points are the scallops: 3 scallops give points 0 to 6, with dips at 1, 3 and 5.
        const double dip = scallops > 0 && i % 2 == 1 ? 8 : 0;
        const double curve = std::sin(t * kPi) * 6;
        pts.push_back({x, bottomY + dip + curve});
    }
    pts.push_back({c + (top + hem) / 2 + 4, (topY + bottomY) / 2});
    pts.push_back({c + top, topY});
    SmoothClosed(cr, pts, 0.55);
}

void HeadOutline(cairo_t* cr, const Figure& f) {
    const double c = f.cx, y = f.head.y, rx = f.headRx, ry = f.headRy;
    Polyline outline;
    for (int i = 0; i < 48; ++i) {
        const double a = 2 * kPi * i / 48;
        const double down = std::max(0.0, std::sin(a));
        // Tapers the jaw: at 45 degrees below the centre line down squared is 0.5, so the width
        // shrinks to 0.92.
        const double narrow = 1.0 - 0.16 * down * down;
        // Stretches the lower half so that its lowest point falls exactly on chinY.
        const double bottom = down > 0 ? (f.chinY - y) / ry : 1.0;
        outline.push_back({c + rx * std::cos(a) * narrow, y + ry * std::sin(a) * bottom});
    }
    SmoothClosed(cr, outline);
}

// The clip stays in force on return, so the caller needs a cairo_save before and a cairo_restore
// after. The path must be empty on entry, as earlier shapes would join the clip.
void ClipOutsideHead(cairo_t* cr, const Figure& f) {
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    HeadOutline(cr, f);
    // Under even-odd the face lies inside both shapes and drops out. The rule is reset below
    // because it would otherwise affect later fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace artgen
