/*
 * Dresses the doll and the pet once, in Awake, and gives both the same hair and brow colours after
 * loading the room picture.
 */
#include "dressup/default_look.h"

#include "dressup/default_pieces.h"
#include "dressup/html_color.h"
#include "dressup/set_outfit.h"
#include "platform/ui/image.h"

namespace tw {

void DefaultLook::Fields(FieldVisitor& f) {
    TW_FIELDS(f, setOutfit, hairColor, browColor, decoration, decorationNumber);
}

void DefaultLook::Awake() {
    if (!setOutfit) return;
    if (decoration && decorationNumber > 0)
        setOutfit->LoadImage(decorationNumber, decoration, SetOutfit::BackgroundFolder());
    // The fields hold the digits without "#", so it is added for the parser. Text that does not
    // parse leaves the images' tint alone.
    const auto hair = ParseHtmlColor("#" + hairColor);
    const auto brows = ParseHtmlColor("#" + browColor);
    for (bool pet : {false, true}) {
        WearDefaultPieces(*setOutfit, pet);
        for (const char* slot : {"Hair", "BackHair"})
            if (Image* image = setOutfit->Slot(slot, pet); image && hair) image->color = *hair;
        if (Image* image = setOutfit->Slot("Eyebrows", pet); image && brows) image->color = *brows;
    }
}

}  // namespace tw
