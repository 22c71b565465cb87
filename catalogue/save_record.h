#pragma once
// The save record: the wardrobe progress as "savegame.save" holds it, one JSON object of 76
// members in a fixed order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "gamefiles/daily_tasks_values.h"
#include "platform/storage/json.h"

namespace tw {

// The daily-task counters and flags come from DailyTasksValues; the file's member order is
// the order of SaveFields(), not of the C++ declaration.
struct Save : DailyTasksValues {
    std::int32_t coinAmmount = 0;
    std::int32_t rollsAmmount = 0;
    std::int32_t rollsADAmmount = 0;
    bool executeOnce = false;
    std::int32_t saveId = 0;

    std::string BackHair, Blush, Body, Coat, Eyes, Eyebrows, FaceProp, FullOutfit, Glasses, Hair, Head, Mouth, Neck,
        Outfit, Pants, PropHair, Shirt, Shoes, Socks, Tail;
    std::string BabyBackHair, BabyBlush, BabyBody, BabyCoat, BabyEyes, BabyEyebrows, BabyFaceProp, BabyFullOutfit,
        BabyGlasses, BabyHair, BabyHead, BabyMouth, BabyNeck, BabyOutfit, BabyPants, BabyPropHair, BabyShirt, BabyShoes,
        BabySocks, BabyTail;

    std::string Food, Furniture, SmallFurniture, SpeechBalloon, DraggableShape;
    std::string backgroundDatas;
};

struct SaveField {
    std::string_view name;
    std::variant<std::int32_t Save::*, bool Save::*, std::string Save::*> member;
};

// All 76 members in file order.
const std::vector<SaveField>& SaveFields();

// The list-text member of a clothing category of the doll or the pet ("Coat" / "BabyCoat"),
// or of a prop kind; null for a name that is not one.
std::string Save::*SaveClothingMember(std::string_view category, bool isPet);
std::string Save::*SaveDragMember(std::string_view kind);

Json SaveToJson(const Save& save);
std::string SaveToText(const Save& save);  // indented, one member per line

// Members missing from the document read as 0, false or "", unknown members are ignored.
// nullopt (with the reason) when the text is not a JSON object or a member has the wrong
// type: a number that is not a 32-bit integer, a text where a flag belongs, and so on.
std::optional<Save> SaveFromJson(const Json& document, std::string* problem);
std::optional<Save> SaveFromText(std::string_view text, std::string* problem);

}  // namespace tw
