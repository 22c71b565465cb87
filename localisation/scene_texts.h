#pragma once
// The interface's words by key. Builders name a key ("buyWindow_TEXT") and the words come from
// the language's table in the data folder, "localisation/<language>.json": one JSON object of
// key → text, read once per application. A key the table lacks answers with the key itself and
// a warning naming it, so a gap shows on screen instead of failing.
#include <string>
#include <string_view>

#include "localisation/text_table.h"

namespace tw {

class Application;

// The language the builders' texts come from until the player picks one.
inline constexpr std::string_view kDefaultTextLanguage = "english";

// The table of `language` ("english", ...), read from the data folder on first use. A missing
// or broken file, or a name that is not a plain lower-case word, is logged and reads as empty.
const TextTable& SceneTextTable(Application& app, std::string_view language);

// The text of `key` in the chosen language ("WichLanguage"), else in the default language
// (an info line names the key once); the key itself, with a warning, when neither has it.
std::string SceneText(Application& app, std::string_view key);

}  // namespace tw
