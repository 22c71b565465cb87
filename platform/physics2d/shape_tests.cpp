/*
 * Tests boxes and circles against points, rays and each other in world space. Boxes are expanded
 * from centre and half axes into four corners, so rotated ones take the same path as upright ones.
 * Shapes that just touch count as overlapping. BoundsOf gives the cheap upright box that the
 * trigger sweep compares before it calls Overlaps.
 */
#include "platform/physics2d/shape_tests.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw {

namespace {

using Corners = std::array<Vec2, 4>;

Corners CornersOf(const WorldShape2D& s) {
    const Vec2 c = s.center, x = s.axisX, y = s.axisY;
    // Corners go round the outline, so neighbours in the array, and the last with the first, form
    // an edge. A mirrored object reverses the direction.
    return {c - x - y, c + x - y, c + x + y, c - x + y};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }

bool PolygonContains(const Corners& p, Vec2 q) {
    // Works for either winding: the point is inside when it is on the same side of every edge.
    bool positive = false, negative = false;
    for (int i = 0; i < 4; ++i) {
        // The sign tells on which side of the edge q lies. Values within 1e-7 count for neither
        // side, so border points are inside.
        const float side = Cross(p[(i + 1) % 4] - p[i], q - p[i]);
        if (side > 1e-7f) positive = true;
        if (side < -1e-7f) negative = true;
    }
    return !(positive && negative);
}

void Project(const Corners& p, Vec2 axis, float& lo, float& hi) {
    lo = hi = Dot(p[0], axis);
    for (int i = 1; i < 4; ++i) {
        const float d = Dot(p[i], axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

bool PolygonsOverlap(const Corners& a, const Corners& b) {
    for (const Corners* poly : {&a, &b})
        for (int i = 0; i < 4; ++i) {
            const Vec2 edge = (*poly)[(i + 1) % 4] - (*poly)[i];
            // Convex shapes are apart when a normal of some edge shows a gap between their
            // projections. The axis needs no unit length, as both are stretched alike. Boxes of
            // half size 1 at x = 0 and x = 3 span -2..2 and -8..-4 on the axis (-2, 0): a gap.
            const Vec2 axis{-edge.y, edge.x};
            if (Dot(axis, axis) < 1e-12f) continue;
            float aLo, aHi, bLo, bHi;
            Project(a, axis, aLo, aHi);
            Project(b, axis, bLo, bHi);
            if (aHi < bLo || bHi < aLo) return false;
        }
    return true;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = Dot(ab, ab);
    // Clamping holds the nearest point to the segment: a t of 1.25 becomes 1, the end b. A segment
    // of no length measures to a.
    const float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(p - (a + ab * t));
}

}  // namespace

Aabb2D BoundsOf(const WorldShape2D& s) {
    if (s.kind == WorldShape2D::Kind::Circle)
        return {s.center.x - s.radius, s.center.y - s.radius, s.center.x + s.radius, s.center.y + s.radius};
    const float ex = std::fabs(s.axisX.x) + std::fabs(s.axisY.x);
    const float ey = std::fabs(s.axisX.y) + std::fabs(s.axisY.y);
    return {s.center.x - ex, s.center.y - ey, s.center.x + ex, s.center.y + ey};
}

bool ContainsPoint(const WorldShape2D& s, Vec2 q) {
    if (s.kind == WorldShape2D::Kind::Circle) return Length(q - s.center) <= s.radius;
    return PolygonContains(CornersOf(s), q);
}

bool Overlaps(const WorldShape2D& a, const WorldShape2D& b) {
    using Kind = WorldShape2D::Kind;
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) return Length(a.center - b.center) <= a.radius + b.radius;
    if (a.kind == Kind::Box && b.kind == Kind::Box) return PolygonsOverlap(CornersOf(a), CornersOf(b));
    const WorldShape2D& circle = a.kind == Kind::Circle ? a : b;
    const Corners box = CornersOf(a.kind == Kind::Circle ? b : a);
    // A small circle deep inside the box reaches no edge, so the edge distances alone would miss
    // it.
    if (PolygonContains(box, circle.center)) return true;
    for (int i = 0; i < 4; ++i)
        if (DistanceToSegment(circle.center, box[i], box[(i + 1) % 4]) <= circle.radius) return true;
    return false;
}

std::optional<RayEntry> RayCast(const WorldShape2D& s, Vec2 origin, Vec2 dir, float maxDistance) {
    if (s.kind == WorldShape2D::Kind::Circle) {
        const Vec2 m = origin - s.center;
        const float b = Dot(m, dir), c = Dot(m, m) - s.radius * s.radius;
        const float disc = b * b - c;
        if (disc < 0) return std::nullopt;
        // With a unit dir the hit solves t * t + 2 * b * t + c = 0, and the smaller root is the
        // entry. From (0, 0) along (1, 0) to a circle at (5, 0) of radius 1: b = -5, c = 24, disc
        // = 1, t = 4. A negative t means the origin is inside or the circle lies behind.
        const float t = -b - std::sqrt(disc);
        if (t < 0 || t > maxDistance) return std::nullopt;
        const Vec2 hit = origin + dir * t;
        const float len = Length(hit - s.center);
        return RayEntry{t, len > 0 ? (hit - s.center) * (1.0f / len) : Vec2{-dir.x, -dir.y}};
    }
    const Corners p = CornersOf(s);
    std::optional<RayEntry> best;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = p[i], e = p[(i + 1) % 4] - p[i];
        const float denom = Cross(dir, e);
        if (std::fabs(denom) < 1e-12f) continue;
        // Solves origin + dir * t = a + e * u; u from 0 to 1 keeps the hit on the edge. The
        // nearest crossing is the entry only for an origin outside the box; from inside it is
        // where the ray leaves, and Physics2D::Raycast skips such colliders first.
        const float t = Cross(a - origin, e) / denom;
        const float u = Cross(a - origin, dir) / denom;
        if (t < 0 || t > maxDistance || u < 0 || u > 1) continue;
        if (!best || t < best->distance) {
            Vec2 n{e.y, -e.x};
            const float len = Length(n);
            if (len > 0) n = n * (1.0f / len);
            // The corners may run either way round, so the normal is turned to face against the
            // ray.
            if (Dot(n, dir) > 0) n = n * -1.0f;
            best = RayEntry{t, n};
        }
    }
    return best;
}

}  // namespace tw
