#pragma once
// The clothing categories of both characters and the prop kinds, by the names that travel
// as text (list names, save members, offers).
#include <array>
#include <optional>
#include <string_view>

namespace tw {

enum class DollClotheParts {
    NONE = 0,
    BackHair = 1,
    Blush = 2,
    Body = 3,
    Coat = 4,
    Eyes = 5,
    FaceProp = 6,
    FullOutfit = 7,
    Glasses = 8,
    Hair = 9,
    Head = 10,
    Mouth = 11,
    Neck = 12,
    Outfit = 13,
    Pants = 14,
    PropHair = 15,
    Shirt = 16,
    Shoes = 17,
    Socks = 18,
    Tail = 19,
    Eyebrows = 20,
};

inline constexpr int kClotheCategoryCount = 20;

// Member names indexed by value (index 0 is "NONE").
inline constexpr std::array<std::string_view, kClotheCategoryCount + 1> kDollClothePartNames = {
    "NONE", "BackHair", "Blush", "Body", "Coat", "Eyes", "FaceProp", "FullOutfit",
    "Glasses", "Hair", "Head", "Mouth", "Neck", "Outfit", "Pants", "PropHair",
    "Shirt", "Shoes", "Socks", "Tail", "Eyebrows"};

// The order of the catalogue's lists and of the save file's members (Eyebrows after Eyes).
inline constexpr std::array<std::string_view, kClotheCategoryCount> kClotheListOrder = {
    "BackHair", "Blush", "Body", "Coat", "Eyes", "Eyebrows", "FaceProp", "FullOutfit",
    "Glasses", "Hair", "Head", "Mouth", "Neck", "Outfit", "Pants", "PropHair",
    "Shirt", "Shoes", "Socks", "Tail"};

inline constexpr std::string_view DollClothePartName(DollClotheParts part) {
    const auto index = static_cast<int>(part);
    return index >= 0 && index <= kClotheCategoryCount ? kDollClothePartNames[index] : std::string_view{};
}

// The member of that exact (case-sensitive) name; nullopt for "NONE" and anything else.
inline constexpr std::optional<DollClotheParts> ParseDollClothePart(std::string_view name) {
    for (int i = 1; i <= kClotheCategoryCount; ++i)
        if (kDollClothePartNames[i] == name) return static_cast<DollClotheParts>(i);
    return std::nullopt;
}

// Prop kinds, as the dress-up screen's DraggableTypes names them (NONE excluded), in the
// order of the catalogue's prop lists and the save file.
inline constexpr std::array<std::string_view, 5> kDraggableKindNames = {
    "Food", "Furniture", "SmallFurniture", "SpeechBalloon", "DraggableShape"};

}  // namespace tw
