/*
 * Turns a wardrobe slot and a picture number into the path of a picture, and maps slots to their
 * names and back. It all comes from one constant table with a row for each slot, found by the
 * slot's enum value. A row with a single folder pastes the number's text into the path. A row with
 * ranges parses the text, picks the folder whose range holds the number and counts again from that
 * range's start. The table does not change once built, so calls can come in any order.
 */
#include "care/care_slots.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

namespace tw {

namespace {

// For a last range with no upper end. The parsed number is a signed 16-bit value, so in practice
// such a range ends at 32767.
constexpr int kOpen = std::numeric_limits<int>::max();

// Ranges within a row do not overlap, but they may leave gaps: Hair has nothing from 650 to 999,
// and a number there has no address.
struct PackRange {
    int first, last;  // inclusive
    const char* folder;
};

// A row uses either `ranges` or its own `folder`, not both. Rows with ranges hold a null `folder`,
// so `ranges` must be tested before `folder` is read.
struct SlotRow {
    const char* name;
    // Not always the name plus "Image": Makeup is shown by "CheecksImage", so it can't be built
    // from `name`.
    const char* image;
    std::vector<PackRange> ranges;  // empty: one folder, the number's text used as it is
    const char* folder;
};

// The rows must stand in the order of the CareSlot enum, because RowOf uses the enum value as the
// index. A new slot goes in the same place in both, with kCareSlotCount raised. A row left out
// would still compile and leave an empty last row with a null name.
const std::array<SlotRow, kCareSlotCount>& Rows() {
    static const std::array<SlotRow, kCareSlotCount> rows = {{
        {"BackAcc", "BackAccImage", {}, "BackAccAdressables/"},
        {"Background", "BackgroundImage", {}, "BackgroundAdressables/"},
        {"Body", "BodyImage", {}, "BodyAdressables/"},
        {"Brown", "BrownImage", {}, "BrownsAdressables/"},
        {"Coat",
         "CoatImage",
         {{0, 499, "CoatAdressables/"},
          {500, 549, "NatalinosAdressables/Coat/"},
          {550, 599, "SellableAdressables/BabyPack/COAT/"},
          {600, 649, "SellableAdressables/InspiredIdolPack/COAT/"},
          {650, 699, "SellableAdressables/PosePack/COAT/"}},
         nullptr},
        {"Deco", "DecoImage", {{0, 499, "DecoAdressables/"}, {500, 549, "NatalinosAdressables/Deco/"}}, nullptr},
        {"Ears", "EarsImage", {}, "EarsAdressables/"},
        {"Eyes", "EyesImage", {}, "EyesAdressables/"},
        {"Face",
         "FaceImage",
         {{0, 499, "FaceAdressables/"}, {500, kOpen, "SellableAdressables/BabyPack/FACE/"}},
         nullptr},
        {"Glasses", "GlassesImage", {}, "GlassesAdressables/"},
        {"Hair",
         "HairImage",
         {{0, 499, "HairAdressables/"},
          {500, 549, "NatalinosAdressables/Hair/"},
          {550, 599, "SellableAdressables/BabyPack/HAIR/"},
          {600, 649, "SellableAdressables/InspiredIdolPack/HAIR/"},
          {1000, kOpen, "SellableAdressables/HairPack/Hair/"}},
         nullptr},
        {"HairBack",
         "HairBackImage",
         {{0, 499, "HairBackAdressables/"},
          {500, 549, "NatalinosAdressables/HairBack/"},
          {550, 599, "SellableAdressables/BabyPack/HAIRBACK/"},
          {600, 649, "SellableAdressables/InspiredIdolPack/HAIRBACK/"},
          {1000, kOpen, "SellableAdressables/HairPack/HairBack/"}},
         nullptr},
        {"HairDeco", "HairDecoImage", {}, "HairDecoAdressables/"},
        {"Hat",
         "HatImage",
         {{0, 499, "HatAdressables/"},
          {500, 550, "NatalinosAdressables/Hat/"},
          {1000, kOpen, "SellableAdressables/HairPack/Hat/"}},
         nullptr},
        {"Jumpsuit",
         "JumpsuitImage",
         {{0, 549, "JumpsuitAdressables/"}, {550, kOpen, "SellableAdressables/BabyPack/JUMPSUIT/"}},
         nullptr},
        {"Makeup", "CheecksImage", {}, "MakeupAdressables/"},
        {"Mouth", "MouthImage", {}, "MouthAdressables/"},
        {"Outfit",
         "OutfitImage",
         {{0, 499, "OutfitAdressables/"},
          {500, 549, "NatalinosAdressables/Outfit/"},
          {550, 599, "SellableAdressables/BabyPack/OUTFITS/"},
          {1000, kOpen, "SellableAdressables/HairPack/Outfit/"}},
         nullptr},
        // The baby pack's pajamas start at 551 yet count from 550, as the packs were numbered.
        {"Pajamas",
         "PajamasImage",
         {{0, 499, "PajamasAdressables/"},
          {500, 550, "NatalinosAdressables/Pajamas/"},
          {551, 600, "SellableAdressables/BabyPack/PAJAMAS/"}},
         nullptr},
        {"Pants",
         "PantsImage",
         {{0, 499, "PantsAdressables/"},
          {500, 549, "NatalinosAdressables/Legs/"},
          {550, 599, "SellableAdressables/BabyPack/PANTS/"},
          {600, 649, "SellableAdressables/InspiredIdolPack/PANTS/"},
          {650, 699, "SellableAdressables/PosePack/PANTS/"}},
         nullptr},
        {"Scarf", "ScarfImage", {{0, 499, "ScarfAdressables/"}, {500, kOpen, "NatalinosAdressables/Scarf/"}}, nullptr},
        {"Shirt",
         "ShirtImage",
         {{0, 499, "ShirtAdressables/"},
          {500, 549, "NatalinosAdressables/Shirt/"},
          {550, 599, "SellableAdressables/PosePack/SHIRT/"}},
         nullptr},
        {"Shoes",
         "ShoesImage",
         {{0, 499, "ShoesAdressables/"},
          {500, 549, "NatalinosAdressables/Shoes/"},
          {550, 599, "SellableAdressables/BabyPack/SHOES/"},
          {600, 649, "SellableAdressables/InspiredIdolPack/SHOES/"}},
         nullptr},
        {"Skirt", "SkirtImage", {{0, 499, "SkirtAdressables/"}, {500, kOpen, "NatalinosAdressables/Skirt/"}}, nullptr},
    }};
    return rows;
}

// There is no range check, so the slot must be one of the enum's named values.
const SlotRow& RowOf(CareSlot slot) { return Rows()[static_cast<std::size_t>(slot)]; }

// The pack ranges' start of the number inside a pack: the baby pack's pajamas count from 550.
int PackStart(const PackRange& range) { return range.first == 551 ? 550 : range.first; }

constexpr const char* kClothesFolder = "Assets/Clothes/";

}  // namespace

std::string_view CareSlotName(CareSlot slot) { return RowOf(slot).name; }

// Compares the text exactly, case included: "Hat" is found, "hat" is not.
std::optional<CareSlot> CareSlotNamed(std::string_view name) {
    for (int i = 0; i < kCareSlotCount; ++i)
        if (Rows()[static_cast<std::size_t>(i)].name == name) return static_cast<CareSlot>(i);
    return std::nullopt;
}

std::string CareSlotImageName(CareSlot slot) { return RowOf(slot).image; }

// Coat "612" falls in 600 to 649 and becomes 12.png in the InspiredIdolPack COAT folder. Pajamas
// "551" becomes 1.png, as that pack counts from 550.
std::optional<std::string> CareSlotAddress(CareSlot slot, std::string_view n) {
    const SlotRow& row = RowOf(slot);
    // The text is not checked here, so even an empty one gives a path. A returned address does not
    // promise that the picture exists.
    if (row.ranges.empty()) return std::string(kClothesFolder) + row.folder + std::string(n) + ".png";
    std::int16_t number = 0;
    const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), number);
    // The whole text must be the number: "12a" stops early and "40000" overflows 16 bits, and both
    // give nullopt. A negative number parses but then matches no range. Leading zeros are lost, so
    // "007" leads to 7.png.
    if (error != std::errc() || end != n.data() + n.size() || n.empty()) return std::nullopt;
    for (const PackRange& range : row.ranges)
        if (number >= range.first && number <= range.last)
            return std::string(kClothesFolder) + range.folder + std::to_string(number - PackStart(range)) + ".png";
    return std::nullopt;
}

}  // namespace tw
