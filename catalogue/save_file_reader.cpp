/*
 * Turns the text of a save into a Save plus a list of what had to be changed on the way.
 * ReadSaveFileText settles the encoding and parses the JSON, then ReadMembers walks the document
 * once, finds each key's target through FieldsByName and converts the value by the type of that
 * target. Whole numbers go through ReadWholeNumber and texts through RepairListText. Repairs
 * collect in one vector in the order met, while a fatal reason goes to `problem` and leaves no
 * save. ParseSaveFile is the strict form on top, refusing a reading with any repair.
 */
#include "catalogue/save_file_reader.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "catalogue/save_list_repair.h"
#include "platform/storage/utf8.h"

namespace tw {

namespace {

// Coins, the free rows and the daily-task counters are counts: never below 0.
bool IsCount(std::string_view member) {
    return member == "coinAmmount" || member.starts_with("rolls") || member.starts_with("ammountOf");
}

std::string Member(std::string_view name) { return "member \"" + std::string(name) + "\""; }

// An integer member brought into its range; nullopt (with the reason) for anything that is
// not a whole number.
std::optional<std::int32_t> ReadWholeNumber(std::string_view name, const Json& value,
                                            std::vector<std::string>& repairs) {
    // Both bounds are 64-bit and the comparison below is in double, which holds every int32 and
    // its neighbours exactly, so nothing wraps before the range check.
    const std::int64_t lowest = IsCount(name) ? 0 : std::numeric_limits<std::int32_t>::min();
    const std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    double number = 0;
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        // An unsigned value too big for int32 becomes 2147483648, just past the top, so the check
        // below brings it to 2147483647 and names the repair.
        number = n > static_cast<std::uint64_t>(highest) ? static_cast<double>(highest) + 1 : static_cast<double>(n);
    } else if (value.is_number_integer()) {
        number = static_cast<double>(value.get<std::int64_t>());
    } else if (value.is_number_float() && std::isfinite(value.get<double>()) &&
               value.get<double>() == std::trunc(value.get<double>())) {
        // A float counts when it has no fraction: 5.0 reads as 5, while 5.5 falls to the branch
        // below.
        number = value.get<double>();
    } else {
        repairs.push_back(Member(name) + " holds " +
                          value.dump(-1, ' ', false, Json::error_handler_t::replace).substr(0, 60) +
                          ", not a whole number; it reads as 0");
        return std::nullopt;
    }
    // For a count, -3 becomes 0; for other members -3 is in range and stays.
    if (number < static_cast<double>(lowest) || number > static_cast<double>(highest)) {
        const std::int64_t nearest = number < static_cast<double>(lowest) ? lowest : highest;
        repairs.push_back(Member(name) + " holds " + value.dump() + ", out of range; it reads as " +
                          std::to_string(nearest));
        return static_cast<std::int32_t>(nearest);
    }
    return static_cast<std::int32_t>(number);
}

// The save's members by name, for one pass over the document whatever its order.
const std::unordered_map<std::string_view, const SaveField*>& FieldsByName() {
    // Built on the first call and kept. The keys and pointers refer into what SaveFields()
    // returns, so that must outlive the map.
    static const auto byName = [] {
        std::unordered_map<std::string_view, const SaveField*> map;
        for (const auto& field : SaveFields()) map.emplace(field.name, &field);
        return map;
    }();
    return byName;
}

// Reads the save's members from the document, each in its own type.
std::optional<Save> ReadMembers(const Json& document, std::vector<std::string>& repairs, std::string& problem) {
    if (!document.is_object()) {
        problem = "the file is not a JSON object";
        return std::nullopt;
    }
    // A member absent from the document keeps the value it has here, and its absence is not a
    // repair.
    Save save;
    int membersFound = 0;
    for (const auto& [key, value] : document.items()) {
        const auto found = FieldsByName().find(key);
        if (found == FieldsByName().end()) continue;  // members the record does not know are ignored
        // Counted before the type is checked, so a file whose only known member has the wrong type
        // still gives a save with a repair.
        ++membersFound;
        const SaveField& field = *found->second;
        if (const auto* number = std::get_if<std::int32_t Save::*>(&field.member)) {
            // The nullopt case has already added its repair, so 0 needs no further message.
            save.** number = ReadWholeNumber(field.name, value, repairs).value_or(0);
        } else if (const auto* flag = std::get_if<bool Save::*>(&field.member)) {
            if (value.is_boolean())
                save.** flag = value.get<bool>();
            else
                repairs.push_back(Member(field.name) + " is not true or false; it reads as false");
        } else if (!value.is_string()) {
            repairs.push_back(Member(field.name) + " is not a text; it reads as empty");
        } else {
            RepairedList list = RepairListText(value.get_ref<const std::string&>(), ListShapeOfMember(field.name));
            for (auto& line : list.problems) repairs.push_back(Member(field.name) + ": " + line);
            // std::get throws on another alternative, so a further member type in SaveFields()
            // needs its own branch above.
            save.*std::get<std::string Save::*>(field.member) = std::move(list.text);
        }
    }
    if (membersFound == 0) {
        problem = "the file holds none of the save's members";
        return std::nullopt;
    }
    return save;
}

}  // namespace

SaveFileReading ReadSaveFileText(std::string_view text) {
    SaveFileReading reading;
    // Bytes that are not UTF-8 become U+FFFD, so one broken letter costs one entry, not the file.
    std::optional<Json> document;
    if (IsValidUtf8(text)) {
        document = ParseJson(text);
    } else {
        // This repair alone makes clean() false, even when every member then reads well.
        reading.repairs.push_back("the file holds bytes that are not UTF-8; they read as \"\xEF\xBF\xBD\"");
        document = ParseJson(RepairedUtf8(text));
    }
    if (!document) {
        reading.problem = "the file is not valid JSON";
        return reading;
    }
    reading.save = ReadMembers(*document, reading.repairs, reading.problem);
    return reading;
}

std::optional<Save> ParseSaveFile(std::string_view text, std::string* problem) {
    SaveFileReading reading = ReadSaveFileText(text);
    if (reading.clean()) return std::move(reading.save);
    // A save that is not clean has at least one repair, so front() is valid here.
    if (problem) *problem = reading.save ? reading.repairs.front() : reading.problem;
    return std::nullopt;
}

}  // namespace tw
