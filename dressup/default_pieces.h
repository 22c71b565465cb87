#pragma once
// The pieces a character wears when it is reset, and the default pants, shirt and shoes
// that come back when an outfit is taken off. 0 is the empty slot.
#include <string_view>

#include "catalogue/clothing_categories.h"

namespace tw {

class SetOutfit;

inline constexpr const char* kDefaultHairColor = "FFB08D";

// The default number of `slot` for the doll or the pet; 0 for a name that is no category.
constexpr int DefaultPieceNumber(std::string_view slot, bool pet) {
    const ClothingCategory* category = FindClothingCategory(slot);
    if (!category) return 0;
    return pet ? category->defaultPiece.pet : category->defaultPiece.doll;
}

// Draws every slot of the doll or the pet with its default piece.
void WearDefaultPieces(SetOutfit& screen, bool pet);

}  // namespace tw
