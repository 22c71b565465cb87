/*
 * Destroys what was placed under decosPlace, then sends the default pieces and hair tint to
 * whichever character isPet selects.
 */
#include "dressup/reset.h"

#include "ads/ad_initializer.h"
#include "ads/interstitial_ad.h"
#include "dressup/default_pieces.h"
#include "dressup/set_outfit.h"
#include "platform/ui/image.h"

namespace tw {

void Reset::Fields(FieldVisitor& f) {
    TW_FIELDS(f, decosPlace, setOutfit);
}

void Reset::resetAllClothes() {
    if (InterstitialAd* advert = ADInitializer::SharedInterstitialAd(app())) advert->ShowAd();
    if (decosPlace)
        for (SceneObject* child : decosPlace->children()) app().Destroy(child);
    // The decorations are cleared even without a setOutfit; only the dressing needs one.
    if (!setOutfit) return;
    const bool pet = setOutfit->isPet;
    WearDefaultPieces(*setOutfit, pet);
    setOutfit->SetHairColors(setOutfit->Slot("Hair", pet), setOutfit->Slot("BackHair", pet), kDefaultHairColor,
                             kDefaultHairColor);
}

}  // namespace tw
