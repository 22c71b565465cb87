#include "catalogue/list_text.h"

#include <charconv>
#include <cstdint>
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

std::string WithoutSpaces(std::string_view part) {
    std::string out;
    out.reserve(part.size());
    for (char c : part)
        if (c != ' ') out += c;
    return out;
}

std::int32_t ReadNumber(const std::string& part, bool& wellFormed) {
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
    ForEachPiece(text, ',', [&](std::string_view piece) {
        RecordParts record;
        int index = 0;
        ForEachPiece(piece, ':', [&](std::string_view part) {
            if (index == 0) {
                record.id = ReadNumber(WithoutSpaces(part), wellFormed);
            } else if (index == fields - 1) {
                record.flag = WithoutSpaces(part).find("True") != std::string::npos;
            } else if (index == 1) {
                record.middle = WithoutSpaces(part);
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
    if (!text.empty())
        for (auto& parts : ReadRecords(text, 3, ok)) list.push_back({parts.id, std::move(parts.middle), parts.flag});
    Report(wellFormed, ok);
    return list;
}

std::optional<DragList> ReadDragListText(std::string_view text, bool* wellFormed) {
    Report(wellFormed, true);
    if (text.empty()) return std::nullopt;
    bool ok = true;
    DragList list;
    for (auto& parts : ReadRecords(text, 3, ok)) list.push_back({parts.id, std::move(parts.middle), parts.flag});
    Report(wellFormed, ok);
    return list;
}

std::optional<BackgroundList> ReadBackgroundListText(std::string_view text, bool* wellFormed) {
    Report(wellFormed, true);
    if (text.empty()) return std::nullopt;
    bool ok = true;
    BackgroundList list;
    for (const auto& parts : ReadRecords(text, 2, ok)) list.push_back({parts.id, parts.flag});
    Report(wellFormed, ok);
    return list;
}

std::string WriteListText(const OutfitList* list) { return Join(list); }
std::string WriteListText(const DragList* list) { return Join(list); }
std::string WriteListText(const BackgroundList* list) { return Join(list); }

}  // namespace tw
