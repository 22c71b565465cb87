// The language tables: any bytes are refused with a reason or read to a table whose texts,
// written back as a file, read to the same table; the text store's fields agree with it.
#include <string>
#include <string_view>

#include "localisation/game_text_format.h"
#include "localisation/game_text_keys.h"
#include "localisation/text_table.h"
#include "platform/storage/json.h"
#include "support/fuzz_targets.h"

namespace tw::fuzz {

int LanguageTable(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<TextTable> table = TextTable::Parse(text, &error);
    Check(table.has_value() == error.empty());
    if (!table) return 0;
    const GameTextFormat format = GameTextFormat::FromTable(*table);

    for (const std::string_view key : GameTextKeys::All()) {
        const std::string* inTable = table->Find(key);
        const std::optional<std::string>& field = format.Get(key);
        Check(field.has_value() == (inTable != nullptr));
        Check(!field || *field == *inTable);
    }

    Json written = Json::object();
    for (const auto& [key, value] : table->texts) written[key] = value;
    const std::optional<TextTable> again = TextTable::Parse(ToIndentedJson(written));
    Check(again && again->notTexts.empty() && again->texts == table->texts);
    return 0;
}

}  // namespace tw::fuzz
