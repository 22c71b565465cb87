#pragma once
// The preferences file: one JSON object, a member per key, each naming its type so that
// an int and a float of the same value stay apart:
//     {"isSoundMute": {"type": "int", "value": 0}, "timeForNextRound": {"type": "float", ...}}
// Floats that JSON cannot hold are written as the strings "NaN", "Infinity", "-Infinity".
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/json.h"

namespace tw {

using PreferenceValues = std::map<std::string, std::variant<int, float, std::string>>;

Json EncodePreferences(const PreferenceValues& values);

struct DecodedPreferences {
    PreferenceValues values;           // every entry that fits
    std::vector<std::string> dropped;  // one line per entry that does not, naming its key
};
// Entry by entry: an entry of the wrong shape, an unknown type, a value of another type or
// out of its type's range is dropped and the rest kept. nullopt when the document is not
// an object at all.
std::optional<DecodedPreferences> DecodePreferences(const Json& document);

struct PreferencesReading {
    std::optional<PreferenceValues> values;  // null: the file is damaged as a whole
    std::string damage;                      // why, when it is
    std::vector<std::string> problems;       // entries dropped, bytes replaced
};
// The text of a preferences file, entry by entry; bytes that are not UTF-8 read as U+FFFD.
PreferencesReading ReadPreferencesText(std::string_view text);

}  // namespace tw
