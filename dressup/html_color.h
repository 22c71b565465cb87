#pragma once
// Colour text as the game stores it: hexadecimal digits without "#", written as eight
// upper-case digits RRGGBBAA; read as an HTML colour, "#" + the text, so #RGB, #RGBA,
// #RRGGBB (opaque) and #RRGGBBAA all parse.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace tw {

// nullopt for anything that is not "#" followed by 3, 4, 6 or 8 hexadecimal digits.
std::optional<Color> ParseHtmlColor(std::string_view text);
// Eight upper-case digits RRGGBBAA, no "#".
std::string ColorToStoredText(Color colour);

}  // namespace tw
