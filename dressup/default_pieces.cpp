/*
 * Loads the default piece of each category in kClothingSaveOrder into the chosen character's slot,
 * from the folder for that category and character.
 */
#include "dressup/default_pieces.h"

#include "dressup/set_outfit.h"
#include "platform/ui/image.h"

namespace tw {

void WearDefaultPieces(SetOutfit& screen, bool pet) {
    for (const ClothingCategory& category : kClothingSaveOrder)
        screen.LoadImage(pet ? category.defaultPiece.pet : category.defaultPiece.doll, screen.Slot(category.name, pet),
                         SetOutfit::PieceFolder(category.name, pet));
}

}  // namespace tw
