#pragma once
#include <cairo.h>

#include <cstdint>

namespace artgen {

struct Rgb {
    double r = 1, g = 1, b = 1;
    constexpr bool operator==(const Rgb&) const = default;
};

constexpr Rgb Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighten(Rgb c, double amount);  // towards white
Rgb Darken(Rgb c, double amount);   // towards black
// The line colour drawn around a fill: darker, and warmed towards plum so
// outlines never look grey or black.
Rgb OutlineOf(Rgb fill);

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// The hair colour the game puts on hair, back hair and brows after a reset ("FFB08D").
constexpr Rgb DefaultHairTint() { return Hex(0xFFB08D); }

}  // namespace artgen
