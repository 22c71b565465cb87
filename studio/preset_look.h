#pragma once
// A saved character's look: the piece number of each of its 20 slots and its three tints,
// as a preset record holds them and as the outfit string hands them on. Records are built
// member by member, so no value can break one or add members to it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/clothing_categories.h"
#include "platform/storage/json.h"

namespace tw {

struct PresetLook {
    std::array<int, kClothingCategoryCount> slots{};  // in kClothingListOrder ("BackHair" ... "Tail")
    std::string hairColor, backHairColor, browColor;

    int& Slot(std::string_view category);
    int Slot(std::string_view category) const;
};

// The record's member of a slot: "Hair" for a doll, "BabyHair" for a pet.
std::string SlotMemberName(std::string_view category, bool isPet);

// { "presetId", the 20 slots (with "Baby" for a pet), "hairColor", "backHairColor", "browColor" }.
Json MakePresetRecord(int presetId, const PresetLook& look, bool isPet);
// Writes the look into an existing record: members it has keep their place, missing ones
// are added at the end.
void UpdatePresetRecord(Json& record, const PresetLook& look, bool isPet);

// The 23 values joined by "@": 19 slot numbers (without Eyebrows), hairColor,
// backHairColor, the Eyebrows number, browColor.
std::string MakeOutfitString(const PresetLook& look);
// The same from a stored record; a missing member gives an empty value.
std::string OutfitStringOfRecord(const Json& record, bool isPet);
// The look an outfit string describes; nullopt unless it has 23 values and every number is
// a whole number.
std::optional<PresetLook> ParseOutfitString(std::string_view text);

}  // namespace tw
