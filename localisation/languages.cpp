/*
 * Turns a language value into its two spellings through a single table indexed by that value, and
 * finds a value from its member name by comparing against each language in turn.
 */
#include "localisation/languages.h"

namespace tw {

namespace {

struct LanguageNames {
    std::string_view member;
    std::string_view own;
};

// Row order must follow the enumerators' values, since the value is the index: korean is 5 and
// reads the sixth row.
constexpr std::array<LanguageNames, 6> kNames{{
    {"english", "English"},
    {"portuguese", "Português"},
    {"spanish", "Español"},
    {"italian", "Italiano"},
    {"japanese", "日本語"},
    {"korean", "한국어"},
}};

const LanguageNames& NamesOf(Languages language) {
    const auto index = static_cast<std::size_t>(language);
    // A value outside the table, a negative one included once cast to unsigned, reads as row 0.
    return kNames[index < kNames.size() ? index : 0];
}

}  // namespace

std::string_view LanguageName(Languages language) { return NamesOf(language).member; }

std::string_view LanguageOwnName(Languages language) { return NamesOf(language).own; }

std::optional<Languages> LanguageNamed(std::string_view name) {
    for (Languages language : kAllLanguages)
        if (LanguageName(language) == name) return language;
    return std::nullopt;
}

}  // namespace tw
