/*
 * Parses a JSON object into a table of texts, setting aside members of other types, and looks
 * texts up by key.
 */
#include "localisation/text_table.h"

#include "platform/storage/json.h"

namespace tw {

std::optional<TextTable> TextTable::Parse(std::string_view json, std::string* error) {
    const auto document = ParseJson(json);
    if (!document || !document->is_object()) {
        // A document that parsed but is, say, an array gives the first reason; unparsable text
        // gives the second.
        if (error) *error = document ? "not a JSON object" : "not JSON";
        return std::nullopt;
    }
    TextTable table;
    for (const auto& [key, value] : document->items()) {
        if (value.is_string())
            table.texts.emplace(key, value.get<std::string>());
        else
            table.notTexts.push_back(key);
    }
    return table;
}

const std::string* TextTable::Find(std::string_view key) const {
    const auto it = texts.find(key);
    // The pointer refers into this table, so it must not outlive it.
    return it == texts.end() ? nullptr : &it->second;
}

}  // namespace tw
