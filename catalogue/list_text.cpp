#include "catalogue/list_text.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

namespace tw {

namespace {

// Splits at every separator, keeping empty pieces: "a,,b" is three pieces.
// A save's lists run to thousands of pieces, so this is a plain scan.
template <class Visit>
void ForEachPiece(std::string_view text, char separator, Visit visit) {
    const char* start = text.data();
    const char* const end = start + text.size();
    while (true) {
        const void* found =
            start == end ? nullptr : std::memchr(start, separator, static_cast<std::size_t>(end - start));
        const char* const stop = found ? static_cast<const char*>(found) : end;
        visit(std::string_view(start, static_cast<std::size_t>(stop - start)));
        if (stop == end) return;
        start = stop + 1;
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

// The records of a list text, one per piece, each handed to `make(id, middle, flag)`;
// `fields` is 3 for "id:middle:flag" and 2 for "id:flag" (whose middle is empty).
template <class Make>
void ReadRecords(std::string_view text, int fields, bool& wellFormed, Make make) {
    std::string scratch, middleScratch;
    ForEachPiece(text, ',', [&](std::string_view piece) {
        if (piece.empty()) return make(0, std::string_view(), false);
        std::int32_t id = 0;
        std::string_view middle;
        bool flag = false;
        int index = 0;
        ForEachPiece(piece, ':', [&](std::string_view part) {
            if (index == 0) {
                id = ReadNumber(WithoutSpaces(part, scratch), wellFormed);
            } else if (index == fields - 1) {
                flag = WithoutSpaces(part, scratch).find("True") != std::string_view::npos;
            } else if (index == 1) {
                middle = WithoutSpaces(part, middleScratch);
            }
            ++index;
        });
        make(id, middle, flag);
    });
}

// One record per piece, so the list is sized once rather than grown.
std::size_t PieceCount(std::string_view text) {
    std::size_t count = 0;
    ForEachPiece(text, ',', [&](std::string_view) { ++count; });
    return count;
}

template <class List>
std::string Join(const List* list) {
    if (list == nullptr || list->empty()) return {};
    std::string text;
    for (const auto& record : *list) {
        if (!text.empty()) text += ',';
        AppendText(text, record);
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
        list.reserve(PieceCount(text));
        ReadRecords(text, 3, ok, [&](std::int32_t id, std::string_view type, bool unlocked) {
            list.push_back({id, std::string(type), unlocked});
        });
    }
    Report(wellFormed, ok);
    return list;
}

std::optional<DragList> ReadDragListText(std::string_view text, bool* wellFormed) {
    Report(wellFormed, true);
    if (text.empty()) return std::nullopt;
    bool ok = true;
    DragList list;
    list.reserve(PieceCount(text));
    ReadRecords(text, 3, ok, [&](std::int32_t id, std::string_view category, bool unlocked) {
        list.push_back({id, std::string(category), unlocked});
    });
    Report(wellFormed, ok);
    return list;
}

std::optional<BackgroundList> ReadBackgroundListText(std::string_view text, bool* wellFormed) {
    Report(wellFormed, true);
    if (text.empty()) return std::nullopt;
    bool ok = true;
    BackgroundList list;
    list.reserve(PieceCount(text));
    ReadRecords(text, 2, ok, [&](std::int32_t id, std::string_view, bool unlocked) { list.push_back({id, unlocked}); });
    Report(wellFormed, ok);
    return list;
}

std::string WriteListText(const OutfitList* list) { return Join(list); }
std::string WriteListText(const DragList* list) { return Join(list); }
std::string WriteListText(const BackgroundList* list) { return Join(list); }

}  // namespace tw
