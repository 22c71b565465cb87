/*
 * Parses numbers strictly, refusing what doesn't fit instead of clamping it, and shortens words
 * for error messages.
 */
#include "platform/automation/script_number.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/storage/utf8.h"

namespace tw {

namespace {
constexpr std::size_t kQuotedCodePoints = 60;
}

std::optional<double> ScriptNumber(std::string_view text, double lowest, double highest) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking end refuses leftovers such as 12x; isfinite refuses inf and nan, which from_chars
    // accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

std::optional<long long> ScriptWholeNumber(std::string_view text, long long lowest, long long highest) {
    const auto value = ScriptNumber(text, static_cast<double>(lowest), static_cast<double>(highest));
    // The value decides, not its spelling: 3.0 and 1e3 are whole, 2.5 is not.
    if (!value || *value != std::floor(*value)) return std::nullopt;
    return static_cast<long long>(*value);
}

std::string QuoteScriptWord(std::string_view word) {
    const std::string_view shown = FirstCodePoints(word, kQuotedCodePoints);
    return "\"" + std::string(shown) + (shown.size() < word.size() ? "...\"" : "\"");
}

}  // namespace tw
