#include "localisation/scene_texts.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace tw {

namespace {

constexpr const char* kFolder = "localisation";

// Every table read so far, by language.
struct SceneTextTables {
    std::map<std::string, TextTable, std::less<>> byLanguage;
};

// The name becomes part of a file path, so only a plain word is taken.
bool IsLanguageName(std::string_view language) {
    return !language.empty() &&
           std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

TextTable ReadTable(Application& app, std::string_view language) {
    if (!IsLanguageName(language)) {
        app.log().Error("Not a language name: \"" + std::string(language) + "\"");
        return {};
    }
    const auto path = app.options().paths.data / kFolder / (std::string(language) + ".json");
    const auto text = ReadFileText(path);
    if (!text) {
        app.log().Error("Text table missing: " + path.string());
        return {};
    }
    std::string error;
    std::optional<TextTable> table = TextTable::Parse(*text, &error);
    if (!table) {
        app.log().Error("Text table " + path.string() + " is broken: " + error);
        return {};
    }
    for (const std::string& key : table->notTexts)
        app.log().Warning("Text table " + path.string() + ": \"" + key + "\" is not a text");
    return std::move(*table);
}

}  // namespace

std::optional<TextTable> TextTable::Parse(std::string_view json, std::string* error) {
    const auto document = ParseJson(json);
    if (!document || !document->is_object()) {
        if (error) *error = document ? "not a JSON object" : "not JSON";
        return std::nullopt;
    }
    TextTable table;
    for (const auto& [key, value] : document->items()) {
        if (value.is_string()) table.texts.emplace(key, value.get<std::string>());
        else table.notTexts.push_back(key);
    }
    return table;
}

const std::string* TextTable::Find(std::string_view key) const {
    const auto it = texts.find(key);
    return it == texts.end() ? nullptr : &it->second;
}

const TextTable& SceneTextTable(Application& app, std::string_view language) {
    auto& tables = app.State<SceneTextTables>().byLanguage;
    if (auto it = tables.find(language); it != tables.end()) return it->second;
    return tables.emplace(std::string(language), ReadTable(app, language)).first->second;
}

std::string SceneText(Application& app, std::string_view key) {
    if (const std::string* text = SceneTextTable(app, kDefaultTextLanguage).Find(key)) return *text;
    app.log().Warning("No text for key \"" + std::string(key) + "\" in " + std::string(kDefaultTextLanguage));
    return std::string(key);
}

}  // namespace tw
