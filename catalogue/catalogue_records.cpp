/*
 * Builds the colon-separated save texts of the catalogue records. The appending overloads hold the
 * format, and the ToText forms run them on an empty string, so each format is written in one
 * place.
 */
#include "catalogue/catalogue_records.h"

#include <charconv>

namespace tw {

namespace {

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

void AppendId(std::string& out, std::int32_t id) {
    // The longest id, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    // to_chars writes no ending zero, so the returned pointer marks where the digits stop.
    char digits[12];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, id).ptr);
}

template <class Record>
std::string TextOf(const Record& record) {
    std::string text;
    AppendText(text, record);
    return text;
}

}  // namespace

void AppendText(std::string& out, const OutfitInfo& record) {
    AppendId(out, record.id);
    out += ':';
    out += record.type;
    out += ':';
    out += FlagText(record.unlocked);
}

void AppendText(std::string& out, const DraggableData& record) {
    AppendId(out, record.id);
    out += ':';
    out += record.category;
    out += ':';
    out += FlagText(record.unlocked);
}

void AppendText(std::string& out, const BackgroundData& record) {
    AppendId(out, record.id);
    out += ':';
    out += FlagText(record.unlocked);
}

std::string ToText(const OutfitInfo& record) { return TextOf(record); }
std::string ToText(const DraggableData& record) { return TextOf(record); }
std::string ToText(const BackgroundData& record) { return TextOf(record); }

}  // namespace tw
