#pragma once
// Which pieces are new: a fixed table built into the game, one list per category and kind.
// New pieces carry the "NEW" badge and are listed right after the first icon.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

struct NewOutfitRecord {
    int id = 0;
    bool isNew = true;
};
using NewOutfitList = std::vector<NewOutfitRecord>;

class NewOutfit : public ComponentOf<NewOutfit> {
public:
    static constexpr const char* kTypeName = "NewOutfit";

    void Awake() override;
    void Fields(FieldVisitor& f) override;

    // The 38 lists, empty: 19 doll categories (no Eyebrows) and the same with "Baby".
    void InitializeLists();
    // `type` must be exactly one of the 19 category names; anything else is never new.
    bool CheckIfIsNew(int id, std::string_view type, bool isPet) const;
    static bool GetFromLists(int id, const NewOutfitList* list);

    // By list name ("Coat", "BabyCoat"); null for a name that has no list.
    const NewOutfitList* List(std::string_view name) const;

    std::map<std::string, NewOutfitList, std::less<>> lists;
};

}  // namespace tw
