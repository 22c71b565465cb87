#pragma once
// One language's table as its file holds it: one JSON object of key → text. Reading it needs
// nothing but the text, so a broken file is refused before any screen asks for a word.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The texts of one language.
struct TextTable {
    // Longer than any screen shows; a text past it (a million characters held the start for
    // seconds) is cut to it.
    static constexpr std::size_t kMaxTextCharacters = 4000;

    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::string> notTexts;  // members whose value is not a string; left out
    std::vector<std::string> cutTexts;  // members cut to kMaxTextCharacters

    // nullopt with a reason when the text is not one JSON object.
    static std::optional<TextTable> Parse(std::string_view json, std::string* error = nullptr);
    const std::string* Find(std::string_view key) const;
    // One warning line per member left out or cut, naming `file`.
    std::vector<std::string> Warnings(std::string_view file) const;
};

}  // namespace tw
