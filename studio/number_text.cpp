/*
 * Converts numbers and vectors with std::from_chars and std::to_chars, which take no notice of the
 * locale. ParseVector3 cuts its text at commas and hands each piece to ParseDecimal; FormatVector3
 * writes the form it reads. Text that doesn't parse gives nullopt. A vector written and read back
 * is rounded to two decimals.
 */
#include "studio/number_text.h"

#include <charconv>
#include <cmath>

namespace tw {

namespace {

// Only spaces and tabs are blanks here; a line break stays and makes the number fail to parse.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

void AppendTwoDecimals(std::string& out, float value) {
    // -0.004 rounds to zero: written without its sign.
    double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    // Negative zero compares equal to 0.0, so this assignment replaces it; otherwise "-0.00" would
    // be written.
    if (rounded == 0.0) rounded = 0.0;
    // The largest float has 39 digits before the point, so with sign, point and decimals it needs
    // 43 characters.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
    out.append(buffer, error == std::errc() ? end : buffer);
}

}  // namespace

// The pieces are views into `text`, so the caller must keep its characters alive while using them.
std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [p, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "12x" leaves p short of the end and
    // is refused.
    if (text.empty() || error != std::errc() || p != end) return std::nullopt;
    return value;
}

std::optional<float> ParseDecimal(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') return std::nullopt;
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [p, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // The fixed format refuses exponents: "1e3" stops at the "e". It does accept "inf" and "nan",
    // hence the isfinite check.
    if (text.empty() || error != std::errc() || p != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string FormatVector3(Vec3 value) {
    std::string out = "(";
    AppendTwoDecimals(out, value.x);
    out += ", ";
    AppendTwoDecimals(out, value.y);
    out += ", ";
    AppendTwoDecimals(out, value.z);
    out += ")";
    return out;
}

std::optional<Vec3> ParseVector3(std::string_view text) {
    // Parentheses come off only as a pair; a lone "(" stays and makes ParseDecimal fail.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    float values[3];
    for (int i = 0; i < 3; ++i) {
        const auto comma = text.find(',');
        // A comma must follow the first two numbers and not the third: "1,2" fails at i = 1,
        // "1,2,3,4" at i = 2.
        if ((comma == std::string_view::npos) != (i == 2)) return std::nullopt;
        const auto value = ParseDecimal(text.substr(0, comma));
        if (!value) return std::nullopt;
        values[i] = *value;
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    return Vec3{values[0], values[1], values[2]};
}

}  // namespace tw
