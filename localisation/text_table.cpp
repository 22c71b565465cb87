/*
 * Turns one language's JSON text into a table that can be searched by key. Parse sorts the members
 * as it reads them: strings go into the map, overlong ones shortened, and the keys of refused or
 * shortened members into two lists. Warnings later words those lists for a caller that knows the
 * file's name, so parsing itself logs nothing.
 */
#include "localisation/text_table.h"

#include "platform/storage/json.h"
#include "platform/storage/utf8.h"

namespace tw {

std::optional<TextTable> TextTable::Parse(std::string_view json, std::string* error) {
    const auto document = ParseJson(json);
    if (!document || !document->is_object()) {
        if (error) *error = document ? "not a JSON object" : "not JSON";
        return std::nullopt;
    }
    TextTable table;
    for (const auto& [key, value] : document->items()) {
        if (!value.is_string()) {
            table.notTexts.push_back(key);
            continue;
        }
        const auto& words = value.get_ref<const std::string&>();
        // The limit counts code points, not bytes, so a Japanese text of 4000 characters, about
        // 12000 bytes in UTF-8, is kept whole.
        if (CountCodePoints(words) > kMaxTextCharacters) {
            table.cutTexts.push_back(key);
            table.texts.emplace(key, std::string(FirstCodePoints(words, kMaxTextCharacters)));
        } else {
            table.texts.emplace(key, words);
        }
    }
    return table;
}

std::vector<std::string> TextTable::Warnings(std::string_view file) const {
    std::vector<std::string> lines;
    const std::string prefix = "Text table " + std::string(file) + ": \"";
    for (const std::string& key : notTexts) lines.push_back(prefix + key + "\" is not a text");
    for (const std::string& key : cutTexts)
        lines.push_back(prefix + key + "\" is longer than " + std::to_string(kMaxTextCharacters) +
                        " characters; cut there");
    return lines;
}

// The pointer leads into the map, so it must not outlive the table or its next change.
const std::string* TextTable::Find(std::string_view key) const {
    const auto it = texts.find(key);
    return it == texts.end() ? nullptr : &it->second;
}

}  // namespace tw
