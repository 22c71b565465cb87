#pragma once
// Checks a list text of the save file entry by entry, as the game writes it: "id:kind:flag"
// for clothing ("doll"/"pet") and props (a prop kind), "id:flag" for backgrounds, the id a
// 32-bit decimal number and the flag "True" or "False". Entries that do not fit are left out
// and named; an id that appears twice is kept once, unlocked if any copy was.
#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class SaveListShape { Clothing, Prop, Background };

// The shape of the list held in that save member.
SaveListShape ListShapeOfMember(std::string_view member);

struct RepairedList {
    std::string text;                   // the entries that fit, in their order
    std::vector<std::string> problems;  // one line per entry left out or merged
};

RepairedList RepairListText(std::string_view text, SaveListShape shape);

}  // namespace tw
