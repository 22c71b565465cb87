#include "dressup/reset.h"

#include <array>
#include <string_view>

#include "ads/ad_initializer.h"
#include "ads/interstitial_ad.h"
#include "dressup/set_outfit.h"
#include "platform/ui/image.h"

namespace tw {

namespace {

struct DefaultPiece {
    std::string_view slot;
    int doll;
    int pet;
};

// Number 0 empties the slot.
constexpr std::array<DefaultPiece, 20> kDefaults{{
    {"BackHair", 0, 0}, {"Blush", 1, 1},    {"Body", 1, 1},     {"Coat", 0, 0},     {"Eyes", 7, 1},
    {"Eyebrows", 1, 1}, {"FaceProp", 0, 0}, {"FullOutfit", 0, 0}, {"Glasses", 0, 0}, {"Hair", 49, 1},
    {"Head", 1, 1},     {"Mouth", 1, 1},    {"Neck", 0, 0},     {"Outfit", 0, 0},   {"Pants", 1, 2},
    {"PropHair", 0, 0}, {"Shirt", 53, 1},   {"Shoes", 1, 27},   {"Socks", 0, 0},    {"Tail", 0, 0},
}};

}  // namespace

void Reset::Inspect(Json& state) const {
    state["decosPlace"] = InspectRef(decosPlace);
    state["setOutfit"] = InspectRef(setOutfit);
}

void Reset::resetAllClothes() {
    if (InterstitialAd* advert = ADInitializer::SharedInterstitialAd(app())) advert->ShowAd();
    if (decosPlace)
        for (SceneObject* child : decosPlace->children()) app().Destroy(child);
    if (!setOutfit) return;
    const bool pet = setOutfit->isPet;
    for (const DefaultPiece& piece : kDefaults)
        setOutfit->LoadImage(pet ? piece.pet : piece.doll, setOutfit->Slot(piece.slot, pet),
                             SetOutfit::PieceFolder(piece.slot, pet));
    setOutfit->SetHairColors(setOutfit->Slot("Hair", pet), setOutfit->Slot("BackHair", pet), kDefaultHairColor,
                             kDefaultHairColor);
}

}  // namespace tw
