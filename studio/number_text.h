#pragma once
// Numbers in the studio's files, read and written the same way on every device: whole
// numbers and decimals are parsed strictly (the whole text, nothing else), and vectors are
// written with two decimals and "." whatever the device's language settings.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace tw {

// The pieces of `text` between `separator`s ("a;;b" gives "a", "", "b"; "" gives one "").
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// A decimal integer that fills the whole text ("12", "-3"); nullopt for "", " 1", "1x", overflow.
std::optional<int> ParseWholeNumber(std::string_view text);
// A finite decimal number, blanks around it allowed ("12.50", " -3"); nullopt otherwise.
std::optional<float> ParseDecimal(std::string_view text);

// "(12.50, -3.00, 130.00)".
std::string FormatVector3(Vec3 value);
// The inverse of FormatVector3; the parentheses are optional, blanks around each number
// allowed; nullopt unless there are exactly three finite numbers.
std::optional<Vec3> ParseVector3(std::string_view text);

}  // namespace tw
