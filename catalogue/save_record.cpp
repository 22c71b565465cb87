/*
 * Converts the save record to and from JSON through one table that pairs each file name with a
 * pointer to a Save member. SaveFields builds the table on first use, and both directions walk it,
 * so an entry added there is written and read without further code. Saving goes from SaveToJson to
 * indented text. Loading parses the text and hands the document to SaveFromJson, which gives up at
 * the first member of the wrong type.
 */
#include "catalogue/save_record.h"

#include <limits>

#include "catalogue/clothing_categories.h"

namespace tw {

namespace {

using Member = std::string Save::*;

constexpr auto kClothingMembers = TW_CLOTHING_MEMBERS(Save, std::string);
static_assert(FollowsClothingSaveOrder(kClothingMembers), "the save file's clothing members follow the category table");

// Paired by index with kDraggableKindNames, so both need the same length and order; a swap here
// would store one kind's list under another's name.
constexpr std::array<Member, 5> kDragMembers = {&Save::Food, &Save::Furniture, &Save::SmallFurniture,
                                                &Save::SpeechBalloon, &Save::DraggableShape};

// The order of the pushes is the member order of the written file: all doll categories come before
// the first pet one, so the two clothing loops cannot be merged.
std::vector<SaveField> BuildFields() {
    std::vector<SaveField> fields = {
        {"coinAmmount", &Save::coinAmmount},
        {"rollsAmmount", &Save::rollsAmmount},
        {"rollsADAmmount", &Save::rollsADAmmount},
        {"executeOnce", &Save::executeOnce},
        {"saveId", &Save::saveId},
    };
    for (const auto& members : kClothingMembers) fields.push_back({members.category, members.doll});
    for (const auto& members : kClothingMembers) fields.push_back({members.petName, members.pet});
    for (std::size_t i = 0; i < kDragMembers.size(); ++i) fields.push_back({kDraggableKindNames[i], kDragMembers[i]});
    fields.push_back({"backgroundDatas", &Save::backgroundDatas});
    // A pointer to a member of the base DailyTasksValues converts to a pointer to a member of
    // Save, which lets the counters and flags share the table with Save's own members.
    for (const auto& counter : DailyTasksValues::kCounters)
        fields.push_back({counter.name, static_cast<std::int32_t Save::*>(counter.member)});
    for (const auto& flag : DailyTasksValues::kFlags)
        fields.push_back({flag.name, static_cast<bool Save::*>(flag.member)});
    return fields;
}

// Unsigned values are tested first because is_number_integer is true for them too, and a huge one
// read as int64 would wrap. 2147483647 passes, 2147483648 fails, and 3.0 fails as a floating-point
// number. On failure `out` is left as it was.
bool ReadInt32(const Json& value, std::int32_t& out) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(n);
        return true;
    }
    if (!value.is_number_integer()) return false;
    const auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(n);
    return true;
}

}  // namespace

const std::vector<SaveField>& SaveFields() {
    static const std::vector<SaveField> fields = BuildFields();
    return fields;
}

// The result must be checked, or the name known to be valid, before it is used with `save.*`:
// applying a null member pointer is undefined.
std::string Save::*SaveClothingMember(std::string_view category, bool isPet) {
    for (const auto& members : kClothingMembers)
        if (members.category == category) return isPet ? members.pet : members.doll;
    return nullptr;
}

std::string Save::*SaveDragMember(std::string_view kind) {
    for (std::size_t i = 0; i < kDraggableKindNames.size(); ++i)
        if (kDraggableKindNames[i] == kind) return kDragMembers[i];
    return nullptr;
}

Json SaveToJson(const Save& save) {
    // The names are unique, so members are appended without the object's search for each key.
    Json::object_t members;
    // Appending to the underlying vector skips the duplicate check as well, so a name listed twice
    // in SaveFields would appear twice in the file.
    auto& list = static_cast<Json::object_t::Container&>(members);
    list.reserve(SaveFields().size());
    for (const auto& field : SaveFields())
        std::visit([&](auto member) { list.emplace_back(std::string(field.name), save.*member); }, field.member);
    return Json(std::move(members));
}

std::string SaveToText(const Save& save) { return ToIndentedJson(SaveToJson(save)); }

std::optional<Save> SaveFromJson(const Json& document, std::string* problem) {
    auto fail = [&](std::string why) -> std::optional<Save> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    if (!document.is_object()) return fail("the save is not a JSON object");
    Save save;
    for (const auto& field : SaveFields()) {
        const auto found = document.find(std::string(field.name));
        if (found == document.end()) continue;
        const Json& value = *found;
        bool ok = false;
        if (auto* intMember = std::get_if<std::int32_t Save::*>(&field.member)) {
            // get_if returns a pointer to the stored member pointer, hence two stars: one reaches
            // the member pointer, the other applies it to `save`.
            ok = ReadInt32(value, save.**intMember);
        } else if (auto* boolMember = std::get_if<bool Save::*>(&field.member)) {
            ok = value.is_boolean();
            if (ok) save.** boolMember = value.get<bool>();
        } else {
            const auto textMember = std::get<std::string Save::*>(field.member);
            ok = value.is_string();
            if (ok) save.*textMember = value.get<std::string>();
        }
        if (!ok) return fail("member \"" + std::string(field.name) + "\" has the wrong type");
    }
    return save;
}

std::optional<Save> SaveFromText(std::string_view text, std::string* problem) {
    const auto document = ParseJson(text);
    if (!document) {
        if (problem) *problem = "the save is not valid JSON";
        return std::nullopt;
    }
    return SaveFromJson(*document, problem);
}

}  // namespace tw
