/*
 * Checks a comma-separated list from the save entry by entry and writes it out again from the
 * entries that passed. RepairListText cuts the text at commas, ReadEntry splits and checks each
 * piece by the list's shape, and EntryText rebuilds the survivors in one uniform spelling. A piece
 * that does not fit, or repeats a number, adds a line to the problems and the loop goes on, so one
 * bad entry does not cost the others.
 */
#include "catalogue/save_list_repair.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_map>

#include "catalogue/clothing_categories.h"

namespace tw {

namespace {

// Entries are quoted in warnings; a huge one is cut so the log stays readable.
constexpr std::size_t kQuotedLength = 60;

std::string Quote(std::string_view entry) {
    if (entry.size() <= kQuotedLength) return "\"" + std::string(entry) + "\"";
    return "\"" + std::string(entry.substr(0, kQuotedLength)) + "...\"";
}

// Gives one part more than there are colons, empty ones included: "12:doll:True" gives three and
// "12:" gives "12" and "". There is always at least one, so front() and back() are valid for the
// caller.
std::vector<std::string> SplitParts(std::string_view entry) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = entry.find(':', start);
        std::string part(entry.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        std::erase(part, ' ');  // spaces carry no meaning, as the game's own reader has it
        parts.push_back(std::move(part));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Background entries have no kind and do not come here.
bool IsKnownKind(const std::string& kind, SaveListShape shape) {
    if (shape == SaveListShape::Clothing) return kind == "doll" || kind == "pet";
    return std::find(kDraggableKindNames.begin(), kDraggableKindNames.end(), kind) != kDraggableKindNames.end();
}

struct Entry {
    std::int32_t id = 0;
    std::string kind;
    bool unlocked = false;
};

// Empty when the entry fits, otherwise what is wrong with it.
std::string ReadEntry(std::string_view text, SaveListShape shape, Entry& entry) {
    const auto parts = SplitParts(text);
    const std::size_t expected = shape == SaveListShape::Background ? 2 : 3;
    // Tested before the count, since an empty text splits into one empty part and would be
    // reported as having 1 part.
    if (text.empty()) return "is empty";
    if (parts.size() != expected)
        return "has " + std::to_string(parts.size()) + " parts, not " + std::to_string(expected);

    const std::string& number = parts.front();
    const char* first = number.data();
    const char* last = first + number.size();
    // std::from_chars does not accept a leading plus, so it is skipped by hand and "+5" reads as
    // 5.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, entry.id);
    // from_chars stops at the first character that is not part of the number, so "12a" ends before
    // `last` and is refused.
    if (first == last || end != last) {
        if (error == std::errc::result_out_of_range) return "its number is beyond the 32-bit range";
        return "its number \"" + number + "\" is not a whole decimal number";
    }
    // Digits alone but too large, such as 99999999999, are consumed to the end and pass the test
    // above; the id is not set then.
    if (error == std::errc::result_out_of_range) return "its number is beyond the 32-bit range";

    if (expected == 3) {
        entry.kind = parts[1];
        if (!IsKnownKind(entry.kind, shape)) return "names an unknown kind \"" + entry.kind + "\"";
    }
    const std::string& flag = parts.back();
    // The match is exact in case: "true" is refused.
    if (flag != "True" && flag != "False") return "its flag \"" + flag + "\" is neither True nor False";
    entry.unlocked = flag == "True";
    return {};
}

// The number is printed afresh, so " +07:doll:True" comes out as "7:doll:True" without counting as
// a repair.
std::string EntryText(const Entry& entry, SaveListShape shape) {
    std::string text = std::to_string(entry.id) + ":";
    if (shape != SaveListShape::Background) text += entry.kind + ":";
    return text + (entry.unlocked ? "True" : "False");
}

}  // namespace

// Any name not matched here is read as clothing, so a new list of another shape must be added
// before the last line.
SaveListShape ListShapeOfMember(std::string_view member) {
    if (member == "backgroundDatas") return SaveListShape::Background;
    if (std::find(kDraggableKindNames.begin(), kDraggableKindNames.end(), member) != kDraggableKindNames.end())
        return SaveListShape::Prop;
    return SaveListShape::Clothing;
}

RepairedList RepairListText(std::string_view text, SaveListShape shape) {
    RepairedList result;
    // An empty text is a valid empty list; the loop would report it as one empty entry.
    if (text.empty()) return result;
    std::vector<Entry> kept;
    std::unordered_map<std::int32_t, std::size_t> indexById;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        Entry entry;
        if (std::string problem = ReadEntry(piece, shape, entry); !problem.empty()) {
            result.problems.push_back("the entry " + Quote(piece) + " " + problem + "; it is left out");
        } else if (const auto found = indexById.find(entry.id); found != indexById.end()) {
            // The number alone decides what is a repeat. The first entry keeps its place and kind,
            // and an unlock in either survives: "5:doll:False,5:pet:True" becomes "5:doll:True".
            kept[found->second].unlocked = kept[found->second].unlocked || entry.unlocked;
            result.problems.push_back("the entry " + Quote(piece) + " repeats an earlier one; kept once");
        } else {
            // Taken before the push, when the size is the index the new entry will get.
            indexById.emplace(entry.id, kept.size());
            kept.push_back(std::move(entry));
        }
        // Leaving only after the piece is handled means a trailing comma yields a last empty
        // piece, which is reported.
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    for (const Entry& entry : kept) {
        if (!result.text.empty()) result.text += ',';
        result.text += EntryText(entry, shape);
    }
    return result;
}

}  // namespace tw
