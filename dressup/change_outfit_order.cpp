/*
 * Switches the coat or the outfit between two canvas sorting orders, with one flag per layer
 * remembering which is in use.
 */
#include "dressup/change_outfit_order.h"

#include "dressup/set_outfit.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace tw {

void ChangeOutfitOrder::Fields(FieldVisitor& f) {
    TW_FIELDS(f, setOutfit, coatFront, outfitFront);
}

void ChangeOutfitOrder::ChangerOrder(int id) {
    if (id != 1 && id != 2) return;
    bool& front = id == 1 ? coatFront : outfitFront;
    // From false, the first press gives order 8 and the next 6. The flag flips even when there is
    // no setOutfit.
    front = !front;
    if (!setOutfit) return;
    // One switch for both characters, so the doll and the pet never disagree.
    for (bool pet : {false, true})
        if (Image* slot = setOutfit->Slot(id == 1 ? "Coat" : "Outfit", pet))
            Order(slot->object().GetComponent<Canvas>(), front ? kFrontOrder : kNormalOrder);
}

void ChangeOutfitOrder::Order(Canvas* canvas, int order) {
    if (canvas) canvas->SetSortingOrder(order);
}

}  // namespace tw
