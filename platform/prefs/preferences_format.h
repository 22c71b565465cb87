#pragma once
// The preferences file: one JSON object, a member per key, each naming its type so that
// an int and a float of the same value stay apart:
//     {"isSoundMute": {"type": "int", "value": 0}, "timeForNextRound": {"type": "float", ...}}
// Floats that JSON cannot hold are written as the strings "NaN", "Infinity", "-Infinity".
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/storage/json.h"

namespace tw {

using PreferenceValues = std::map<std::string, std::variant<int, float, std::string>>;

Json EncodePreferences(const PreferenceValues& values);
// nullopt when the document is not in this form (any member of the wrong shape).
std::optional<PreferenceValues> DecodePreferences(const Json& document);

}  // namespace tw
