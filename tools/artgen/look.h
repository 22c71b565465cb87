#pragma once
// What a numbered picture looks like is decided from its name and number
// alone: shape family, palette and pattern.
#include <string_view>
#include <vector>

#include "colour.h"
#include "pattern.h"
#include "rng.h"

namespace artgen {

struct Palette {
    Rgb main, trim, accent;
};

// The soft pastel palettes of clothes and props.
const std::vector<Palette>& Pastels();
// Red, green, white and gold for the winter pack.
const std::vector<Palette>& WinterPalettes();

struct Look {
    Palette palette;
    Pattern pattern;
    int family;   // which shape family, cycling with the number
    int variant;  // how many times the families have gone round
    Rng rng;      // for the finer choices within a family
};

// Neighbouring numbers always fall in different families, and the palette
// steps through the list in a stride that is prime to its length.
Look LookFor(std::string_view key, int number, int families, const std::vector<Palette>& palettes = Pastels());

// Keys containing "Xmas" take the winter palettes.

// A pattern fill in the style for garments of this look.
struct Paint;
Paint GarmentPaint(const Look& look, Rgb fill, double patternSize = 24);

}  // namespace artgen
