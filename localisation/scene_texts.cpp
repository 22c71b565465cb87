#include "localisation/scene_texts.h"

#include <set>

#include "localisation/language_files.h"
#include "localisation/languages.h"
#include "platform/core/application.h"
#include "platform/prefs/preferences.h"

namespace tw {

namespace {

// Every table read so far, by language.
struct SceneTextTables {
    std::map<std::string, TextTable, std::less<>> byLanguage;
    std::set<std::string, std::less<>> fellBack;  // "language/key" already logged as shown in English
};

TextTable ReadTable(Application& app, std::string_view language) {
    const std::string fileName = std::string(language) + ".json";
    const auto text = ReadLanguageFile(app, fileName);
    if (!text) return {};
    std::string error;
    std::optional<TextTable> table = TextTable::Parse(*text, &error);
    if (!table) {
        app.log().Error("Text table " + fileName + " is broken: " + error);
        return {};
    }
    for (const std::string& line : table->Warnings(fileName)) app.log().Warning(line);
    return std::move(*table);
}

}  // namespace

const TextTable& SceneTextTable(Application& app, std::string_view language) {
    auto& tables = app.State<SceneTextTables>().byLanguage;
    if (auto it = tables.find(language); it != tables.end()) return it->second;
    return tables.emplace(std::string(language), ReadTable(app, language)).first->second;
}

std::string SceneText(Application& app, std::string_view key) {
    // The chosen language's words, so a screen built after a choice needs no switch to show them.
    const std::string chosen = app.prefs().GetString(kChosenLanguageKey);
    const bool translated = LanguageNamed(chosen) && chosen != kDefaultTextLanguage;
    if (translated)
        if (const std::string* text = SceneTextTable(app, chosen).Find(key)) return *text;
    if (const std::string* text = SceneTextTable(app, kDefaultTextLanguage).Find(key)) {
        // A key newer than the translations: English stands in, once noted per key.
        if (translated && app.State<SceneTextTables>().fellBack.emplace(chosen + "/" + std::string(key)).second)
            app.log().Info("No " + chosen + " text for \"" + std::string(key) + "\"; showing the English one");
        return *text;
    }
    app.log().Warning("No text for key \"" + std::string(key) + "\" in " + std::string(kDefaultTextLanguage));
    return std::string(key);
}

}  // namespace tw
