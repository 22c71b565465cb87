#pragma once
// The care baby's picture slots and where each slot's numbered pictures live. Slots with
// picture packs choose a pack folder by the number's range; the number inside the pack is the
// number minus the range's start.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

enum class CareSlot {
    BackAcc,
    Background,
    Body,
    Brows,
    Coat,
    Deco,
    Ears,
    Eyes,
    Face,
    Glasses,
    Hair,
    HairBack,
    HairDeco,
    Hat,
    Jumpsuit,
    Makeup,
    Mouth,
    Outfit,
    Pajamas,
    Pants,
    Scarf,
    Shirt,
    Shoes,
    Skirt,
};
inline constexpr int kCareSlotCount = 24;

// The slot's name as the baby's file and the wardrobe spell it ("Hat"), and back.
std::string_view CareSlotName(CareSlot slot);
std::optional<CareSlot> CareSlotNamed(std::string_view name);
// The child of the baby's body that shows the slot ("HatImage").
std::string CareSlotImageName(CareSlot slot);

// The address of picture `n` of the slot, or nullopt when `n` is outside every range (or,
// for a slot with packs, not a decimal number in the signed 16-bit range).
std::optional<std::string> CareSlotAddress(CareSlot slot, std::string_view n);

// Back to front, as the baby's body stacks them; the shoes over the longest outfit or coat.
inline constexpr std::array<CareSlot, kCareSlotCount> kCareDrawOrder = {
    CareSlot::Background, CareSlot::BackAcc, CareSlot::HairBack, CareSlot::Body,    CareSlot::Pants, CareSlot::Skirt,
    CareSlot::Shirt,      CareSlot::Pajamas, CareSlot::Jumpsuit, CareSlot::Outfit,  CareSlot::Coat,  CareSlot::Shoes,
    CareSlot::Scarf,      CareSlot::Face,    CareSlot::Makeup,   CareSlot::Eyes,    CareSlot::Mouth, CareSlot::Brows,
    CareSlot::Ears,       CareSlot::Hair,    CareSlot::HairDeco, CareSlot::Glasses, CareSlot::Hat,   CareSlot::Deco,
};

}  // namespace tw
