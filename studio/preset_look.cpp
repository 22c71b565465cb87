/*
 * Converts a character's look between three forms: the PresetLook struct, a JSON record with one
 * member per slot plus three colours, and a single text joined with '@'. MakeOutfitString goes
 * through a record, so both ways of writing the text share the order in OutfitStringOfRecord, and
 * ParseOutfitString must read that same order back. The struct's slots follow `kClothingListOrder`
 * instead, which is why the parser stores them by name.
 */
#include "studio/preset_look.h"

#include <algorithm>
#include <vector>

#include "studio/number_text.h"

namespace tw {

namespace {

// 19 slots, two hair colours, the eyebrows and the brow colour: 19 + 2 + 1 + 1 = 23.
constexpr int kOutfitValues = 23;
constexpr std::array<const char*, 3> kColourMembers = {"hairColor", "backHairColor", "browColor"};

// An unknown name gives the list's size, one past the last index, which `slots.at` refuses with an
// exception when `slots` is as long as the list.
std::size_t IndexOf(std::string_view category) {
    const auto it = std::find(kClothingListOrder.begin(), kClothingListOrder.end(), category);
    return static_cast<std::size_t>(it - kClothingListOrder.begin());
}

// The slots in outfit-string order: the catalogue's names 1 to 19 ("BackHair" ... "Tail").
constexpr std::string_view OutfitSlot(int index) { return DollClothePartName(static_cast<DollClotheParts>(index + 1)); }
// Values 0 to 18 are slots, 19 and 20 the hair and back hair colours. The eyebrows are a slot
// number too, but stand at 21 between colours, so they are handled apart from the loops.
constexpr int kFirstColourValue = 19, kEyebrowsValue = 21, kBrowColourValue = 22;

// Must keep the order of `kColourMembers`, as the two are paired by index. The pointers are good
// only while `look` lives.
std::array<const std::string*, 3> Colours(const PresetLook& look) {
    return {&look.hairColor, &look.backHairColor, &look.browColor};
}

// A member's value as the outfit string writes it: numbers in decimal, text as it is.
std::string ValueText(const Json& record, const std::string& member) {
    const auto it = record.find(member);
    if (it == record.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    // Other kinds are written as JSON text: null becomes "null", which the parser refuses in a
    // number's place.
    return it->dump();
}

}  // namespace

int& PresetLook::Slot(std::string_view category) { return slots.at(IndexOf(category)); }
int PresetLook::Slot(std::string_view category) const { return slots.at(IndexOf(category)); }

std::string SlotMemberName(std::string_view category, bool isPet) {
    return (isPet ? "Baby" : "") + std::string(category);
}

Json MakePresetRecord(int presetId, const PresetLook& look, bool isPet) {
    Json record = Json::object();
    record["presetId"] = presetId;
    UpdatePresetRecord(record, look, isPet);
    return record;
}

// Only one kind's slots are written: updating a pet changes "BabyTail" and leaves "Tail" and
// "presetId" alone. The colours have no prefix, so either kind overwrites them.
void UpdatePresetRecord(Json& record, const PresetLook& look, bool isPet) {
    for (std::size_t i = 0; i < kClothingListOrder.size(); ++i)
        record[SlotMemberName(kClothingListOrder[i], isPet)] = look.slots[i];
    const auto colours = Colours(look);
    for (std::size_t i = 0; i < kColourMembers.size(); ++i) record[kColourMembers[i]] = *colours[i];
}

// The id 0 and `false` never reach the text. The flag only has to be the same in both calls, so a
// pet's look works here too.
std::string MakeOutfitString(const PresetLook& look) {
    Json record = MakePresetRecord(0, look, false);
    return OutfitStringOfRecord(record, false);
}

// A missing member leaves an empty value between its separators, so later values keep their
// positions.
std::string OutfitStringOfRecord(const Json& record, bool isPet) {
    std::vector<std::string> values;
    for (int i = 0; i < kFirstColourValue; ++i)
        values.push_back(ValueText(record, SlotMemberName(OutfitSlot(i), isPet)));
    values.push_back(ValueText(record, "hairColor"));
    values.push_back(ValueText(record, "backHairColor"));
    values.push_back(ValueText(record, SlotMemberName("Eyebrows", isPet)));
    values.push_back(ValueText(record, "browColor"));
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += '@';
        out += values[i];
    }
    return out;
}

// All or nothing: 22 or 24 values, or one slot that isn't a whole number, give nullopt and no
// partial look. Colours are taken as they stand, even empty.
std::optional<PresetLook> ParseOutfitString(std::string_view text) {
    const std::vector<std::string_view> values = SplitFields(text, '@');
    if (values.size() != kOutfitValues) return std::nullopt;
    PresetLook look;
    for (int i = 0; i < kFirstColourValue; ++i) {
        const auto number = ParseWholeNumber(values[static_cast<std::size_t>(i)]);
        if (!number) return std::nullopt;
        look.Slot(OutfitSlot(i)) = *number;
    }
    const auto eyebrows = ParseWholeNumber(values[kEyebrowsValue]);
    if (!eyebrows) return std::nullopt;
    look.Slot("Eyebrows") = *eyebrows;
    look.hairColor = values[kFirstColourValue];
    look.backHairColor = values[kFirstColourValue + 1];
    look.browColor = values[kBrowColourValue];
    return look;
}

}  // namespace tw
