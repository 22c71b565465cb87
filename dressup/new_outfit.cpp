/*
 * Copies the application's table of new pieces into one list per category and answers whether a
 * piece number is in it. Awake must run before the questions, because until then the lists don't
 * exist and nothing counts as new.
 */
#include "dressup/new_outfit.h"

#include <algorithm>

#include "dressup/new_outfit_table.h"

namespace tw {

void NewOutfit::Awake() {
    InitializeLists();
    for (const NewOutfitTableRecord& record : NewOutfitTableFor(app()).records) {
        auto list = lists.find(record.list);
        // InitializeLists has made the known names, so a record under another name is dropped
        // instead of adding a list.
        if (list != lists.end()) list->second.push_back({record.id, true});
    }
}

void NewOutfit::InitializeLists() {
    lists.clear();
    for (std::string_view category : kNewOutfitCategories) {
        // Indexing the map is enough to create the empty list.
        lists[std::string(category)];
        lists["Baby" + std::string(category)];
    }
}

void NewOutfit::Fields(FieldVisitor& f) {
    f.Computed("lists", [&] {
        Json counts = Json::object();
        for (const auto& [name, list] : lists) counts[name] = list.size();
        return counts;
    });
}

const NewOutfitList* NewOutfit::List(std::string_view name) const {
    auto it = lists.find(name);
    return it == lists.end() ? nullptr : &it->second;
}

bool NewOutfit::CheckIfIsNew(int id, std::string_view type, bool isPet) const {
    // Only a bare category name counts: "BabyCoat" or "Eyebrows" as `type` is never new.
    if (std::find(kNewOutfitCategories.begin(), kNewOutfitCategories.end(), type) == kNewOutfitCategories.end())
        return false;
    // Piece 5 of "Coat" is looked up in "BabyCoat" for the pet and in "Coat" for the doll.
    return GetFromLists(id, List(isPet ? "Baby" + std::string(type) : std::string(type)));
}

bool NewOutfit::GetFromLists(int id, const NewOutfitList* list) {
    if (!list) return false;
    // Being in the list is what counts; the isNew flag is not read.
    return std::any_of(list->begin(), list->end(), [id](const NewOutfitRecord& r) { return r.id == id; });
}

}  // namespace tw
