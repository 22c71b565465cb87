// Numbered Hair and BackHair pieces: pale for the dress-up (the game tints
// them), in colour for the care baby, whose hair is not tinted.
#include <string_view>

#include "hair.h"
#include "look.h"
#include "pieces.h"

namespace artgen {
namespace {

Rgb CareHairColour(int number) {
    static constexpr Rgb kColours[] = {Hex(0x8B5E48), Hex(0xF2CF7E), Hex(0x5B4058), Hex(0xF7A9C4), Hex(0xC7B0EE),
                                       Hex(0xE48C5C), Hex(0xA7DCC8), Hex(0x9FC6EE), Hex(0xB07A5A), Hex(0xFFE3B0)};
    return kColours[(number * 3) % 10];
}

}  // namespace

void DrawHair(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    Look look = LookFor(key, number, kFrontHairFamilies);
    DrawFrontHair(cr, f, look.family, look.rng, PaleHair());
}

void DrawBackHair(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    Look look = LookFor(key, number, kBackHairFamilies);
    DrawBackHairShape(cr, f, look.family, look.rng, PaleHair());
}

void DrawColouredHair(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    Look look = LookFor(key, number, kFrontHairFamilies);
    DrawFrontHair(cr, f, look.family, look.rng, HairInkOf(CareHairColour(number)));
}

void DrawColouredBackHair(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    Look look = LookFor(key, number, kBackHairFamilies);
    DrawBackHairShape(cr, f, look.family, look.rng, HairInkOf(CareHairColour(number)));
}

}  // namespace artgen
