#pragma once
// Numbers in driver scripts: decimal, finite and within the range the command can carry out,
// so that no later conversion to a frame count or a pixel can overflow.
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

std::optional<double> ScriptNumber(std::string_view text, double lowest = -std::numeric_limits<double>::max(),
                                   double highest = std::numeric_limits<double>::max());

// A whole number in [lowest, highest].
std::optional<long long> ScriptWholeNumber(std::string_view text, long long lowest, long long highest);

// A word of a script line as an error message quotes it: cut short so that a huge line is not
// repeated in full.
std::string QuoteScriptWord(std::string_view word);

}  // namespace tw
