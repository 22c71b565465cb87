#include "catalogue/catalogue_records.h"

namespace tw {

namespace {
const char* FlagText(bool flag) { return flag ? "True" : "False"; }
}  // namespace

std::string ToText(const OutfitInfo& record) {
    return std::to_string(record.id) + ":" + record.type + ":" + FlagText(record.unlocked);
}

std::string ToText(const DraggableData& record) {
    return std::to_string(record.id) + ":" + record.category + ":" + FlagText(record.unlocked);
}

std::string ToText(const BackgroundData& record) { return std::to_string(record.id) + ":" + FlagText(record.unlocked); }

}  // namespace tw
