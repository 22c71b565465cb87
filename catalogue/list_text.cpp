#include "catalogue/list_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

namespace {

// Splits at every separator, keeping empty pieces: "a,,b" is three pieces.
template <class Visit>
void ForEachPiece(std::string_view text, char separator, Visit visit) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

// Spaces carry no meaning in a part, as the game's own reader has it. Most parts have none,
// so they are read where they stand; `scratch` holds a part that needs its spaces taken out.
std::string_view WithoutSpaces(std::string_view part, std::string& scratch) {
    if (part.find(' ') == std::string_view::npos) return part;
    scratch.assign(part);
    std::erase(scratch, ' ');
    return scratch;
}

std::int32_t ReadNumber(std::string_view part, bool& wellFormed) {
    if (part.empty()) return 0;
    const char* first = part.data();
    const char* last = first + part.size();
    if (*first == '+') ++first;  // a sign is fine, as the game's own reader took it
    std::int32_t value = 0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last || first == last) {
        wellFormed = false;
        return 0;
    }
    return value;
}

struct RecordParts {
    std::int32_t id = 0;
    std::string middle;
    bool flag = false;
};

// `fields` is 3 for "id:middle:flag" and 2 for "id:flag".
std::vector<RecordParts> ReadRecords(std::string_view text, int fields, bool& wellFormed) {
    std::vector<RecordParts> records;
    records.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
    std::string scratch;
    ForEachPiece(text, ',', [&](std::string_view piece) {
        RecordParts record;
        int index = 0;
        ForEachPiece(piece, ':', [&](std::string_view part) {
            if (index == 0) {
                record.id = ReadNumber(WithoutSpaces(part, scratch), wellFormed);
            } else if (index == fields - 1) {
                record.flag = WithoutSpaces(part, scratch).find("True") != std::string_view::npos;
            } else if (index == 1) {
                record.middle = WithoutSpaces(part, scratch);
            }
            ++index;
        });
        records.push_back(std::move(record));
    });
    return records;
}

template <class List>
std::string Join(const List* list) {
    if (list == nullptr || list->empty()) return {};
    std::string text;
    text.reserve(list->size() * 16);  // "118:doll:False," and the like
    for (const auto& record : *list) {
        if (!text.empty()) text += ',';
        text += ToText(record);
    }
    return text;
}

void Report(bool* wellFormed, bool value) {
    if (wellFormed) *wellFormed = value;
}

}  // namespace

OutfitList ReadOutfitListText(std::string_view text, bool* wellFormed) {
    bool ok = true;
    OutfitList list;
    if (!text.empty()) {
        auto records = ReadRecords(text, 3, ok);
        list.reserve(records.size());
        for (auto& parts : records) list.push_back({parts.id, std::move(parts.middle), parts.flag});
    }
    Report(wellFormed, ok);
    return list;
}

std::optional<DragList> ReadDragListText(std::string_view text, bool* wellFormed) {
    Report(wellFormed, true);
    if (text.empty()) return std::nullopt;
    bool ok = true;
    auto records = ReadRecords(text, 3, ok);
    DragList list;
    list.reserve(records.size());
    for (auto& parts : records) list.push_back({parts.id, std::move(parts.middle), parts.flag});
    Report(wellFormed, ok);
    return list;
}

std::optional<BackgroundList> ReadBackgroundListText(std::string_view text, bool* wellFormed) {
    Report(wellFormed, true);
    if (text.empty()) return std::nullopt;
    bool ok = true;
    const auto records = ReadRecords(text, 2, ok);
    BackgroundList list;
    list.reserve(records.size());
    for (const auto& parts : records) list.push_back({parts.id, parts.flag});
    Report(wellFormed, ok);
    return list;
}

std::string WriteListText(const OutfitList* list) { return Join(list); }
std::string WriteListText(const DragList* list) { return Join(list); }
std::string WriteListText(const BackgroundList* list) { return Join(list); }

}  // namespace tw
