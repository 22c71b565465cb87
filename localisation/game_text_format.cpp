/*
 * Turns a language file into texts addressed by key position. Parse reads the JSON into a table,
 * FromTable copies out the known keys, and Get finds the same position again from the key.
 */
#include "localisation/game_text_format.h"

#include "localisation/game_text_keys.h"
#include "localisation/text_table.h"

namespace tw {

namespace {
// Get returns a reference, so its "no text" answer must be an object that outlives the call.
const std::optional<std::string> kNull;
}  // namespace

GameTextFormat::GameTextFormat() : values(GameTextKeys::All().size()) {}

std::optional<GameTextFormat> GameTextFormat::Parse(std::string_view json, std::string* error) {
    const std::optional<TextTable> table = TextTable::Parse(json, error);
    if (!table) return std::nullopt;
    return FromTable(*table);
}

GameTextFormat GameTextFormat::FromTable(const TextTable& table) {
    GameTextFormat format;
    const auto keys = GameTextKeys::All();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (const std::string* text = table.Find(keys[i])) format.values[i] = *text;
    return format;
}

const std::optional<std::string>& GameTextFormat::Get(std::string_view key) const {
    const auto index = GameTextKeys::IndexOf(key);
    return index && *index < values.size() ? values[*index] : kNull;
}

}  // namespace tw
