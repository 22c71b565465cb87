#pragma once
// One language file read into its texts: a value per key of GameTextKeys::All(), null where
// the file lacks the key (or its value is not a string). Members of other names are ignored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct TextTable;

struct GameTextFormat {
    std::vector<std::optional<std::string>> values;  // parallel to GameTextKeys::All()

    GameTextFormat();  // every text null
    // nullopt with a reason when `json` is not one JSON object.
    static std::optional<GameTextFormat> Parse(std::string_view json, std::string* error = nullptr);
    // The fields of a table already read.
    static GameTextFormat FromTable(const TextTable& table);
    // The text of `key`; null when missing or when the key is not one of the files' keys.
    const std::optional<std::string>& Get(std::string_view key) const;
};

}  // namespace tw
