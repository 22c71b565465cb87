#pragma once
// JSON with member order kept: the game's files are compared and read by people.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

using Json = nlohmann::ordered_json;

// No file of the game nests more than a handful of levels. A value nested far deeper is not
// one of them, and copying or writing one recurses once a level: it would run out of stack.
inline constexpr int kMaxJsonDepth = 256;

// Indented text as the game's files are written: four spaces (the save record), or the given
// width (the preset and scene files use two). Text stays readable UTF-8; bytes that are not
// valid UTF-8 are written as U+FFFD rather than failing the whole write.
std::string ToIndentedJson(const Json& value);
std::string ToIndentedJson(const Json& value, int indent);
// Parses text; nullopt for malformed input and for lists or objects nested deeper than
// kMaxJsonDepth (never throws).
std::optional<Json> ParseJson(std::string_view text);
// Whether a value's lists and objects nest at most kMaxJsonDepth deep; walks without recursion.
bool NestedWithinLimit(const Json& value);

}  // namespace tw
