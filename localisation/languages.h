#pragma once
// The game's six languages. A language travels as its member name in lower case ("english"
// ... "korean"): that is what the preferences store keeps and what is compared, exactly.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tw {

enum class Languages : std::int32_t { english = 0, portuguese = 1, spanish = 2, italian = 3, japanese = 4, korean = 5 };

inline constexpr std::array<Languages, 6> kAllLanguages{Languages::english, Languages::portuguese, Languages::spanish,
                                                        Languages::italian, Languages::japanese,   Languages::korean};

// The preference that holds the chosen language's member name.
inline constexpr const char* kChosenLanguageKey = "WichLanguage";

// "english" ... "korean".
std::string_view LanguageName(Languages language);
// The language whose member name is exactly `name` (case-sensitive); nullopt for any other text.
std::optional<Languages> LanguageNamed(std::string_view name);
// The language's name in itself, for its button: "English", "Português", "日本語" ...
std::string_view LanguageOwnName(Languages language);

}  // namespace tw
