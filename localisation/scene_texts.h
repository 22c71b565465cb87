#pragma once
// The interface's words by key. Builders name a key ("buyWindow_TEXT") and the words come from
// the language's table in the data folder, "localisation/<language>.json": one JSON object of
// key → text, read once per application. A key the table lacks answers with the key itself and
// a warning naming it, so a gap shows on screen instead of failing.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Application;

// The texts of one language.
struct TextTable {
    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::string> notTexts;  // members whose value is not a string; left out

    // nullopt with a reason when the text is not one JSON object.
    static std::optional<TextTable> Parse(std::string_view json, std::string* error = nullptr);
    const std::string* Find(std::string_view key) const;
};

// The language the builders' texts come from until the player picks one.
inline constexpr std::string_view kDefaultTextLanguage = "english";

// The table of `language` ("english", ...), read from the data folder on first use. A missing
// or broken file, or a name that is not a plain lower-case word, is logged and reads as empty.
const TextTable& SceneTextTable(Application& app, std::string_view language);

// The text of `key` in the chosen language ("WichLanguage"), else in the default language
// (an info line names the key once); the key itself, with a warning, when neither has it.
std::string SceneText(Application& app, std::string_view key);

}  // namespace tw
