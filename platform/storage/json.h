#pragma once
// JSON with member order kept: the game's files are compared and read by people.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

using Json = nlohmann::ordered_json;

// Indented text as the game's files are written (four spaces, like the original tools).
std::string ToIndentedJson(const Json& value);
// Parses text; nullopt for malformed input (never throws).
std::optional<Json> ParseJson(std::string_view text);

}  // namespace tw
