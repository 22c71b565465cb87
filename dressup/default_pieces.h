#pragma once
// The pieces a character wears when it is reset, and the default pants, shirt and shoes
// that come back when an outfit is taken off. 0 is the empty slot.
#include <array>
#include <string_view>

namespace tw {

struct DefaultPiece {
    std::string_view slot;
    int doll;
    int pet;
};

inline constexpr std::array<DefaultPiece, 20> kDefaultPieces{{
    {"BackHair", 0, 0}, {"Blush", 1, 1},      {"Body", 1, 1},    {"Coat", 0, 0},     {"Eyes", 7, 1},
    {"Eyebrows", 1, 1}, {"FaceProp", 0, 0},   {"FullOutfit", 0, 0}, {"Glasses", 0, 0}, {"Hair", 49, 1},
    {"Head", 1, 1},     {"Mouth", 1, 1},      {"Neck", 0, 0},    {"Outfit", 0, 0},   {"Pants", 1, 2},
    {"PropHair", 0, 0}, {"Shirt", 53, 1},     {"Shoes", 1, 27},  {"Socks", 0, 0},    {"Tail", 0, 0},
}};

inline constexpr const char* kDefaultHairColor = "FFB08D";

// The default number of `slot` for the doll or the pet; 0 for a slot not in the table.
constexpr int DefaultPieceNumber(std::string_view slot, bool pet) {
    for (const DefaultPiece& piece : kDefaultPieces)
        if (piece.slot == slot) return pet ? piece.pet : piece.doll;
    return 0;
}

}  // namespace tw
