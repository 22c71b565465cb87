/*
 * Supplies the 2D point arithmetic that lets outlines be written as points plus offsets.
 */
#pragma once
#include <cmath>
#include <vector>

namespace artgen {

constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x = 0, y = 0;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator*(Point a, double s) { return {a.x * s, a.y * s}; }
// Does not clamp t, so values outside 0 to 1 run past the ends.
constexpr Point Lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline double Length(Point a) { return std::hypot(a.x, a.y); }

using Polyline = std::vector<Point>;

}  // namespace artgen
