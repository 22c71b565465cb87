/*
 * Compares two versions component by component until a pair differs or both texts run out, each
 * read shortening its text from the front.
 */
#include "gamefiles/version_number.h"

#include <cstdint>

namespace tw {

namespace {

// Reads one component and moves past its dot. Large numbers saturate instead of wrapping.
std::int64_t NextComponent(std::string_view& text) {
    std::int64_t value = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != '.'; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            // A component with any other character counts as 0 whole: "3b" gives 0, not 3.
            value = 0;
            while (i < text.size() && text[i] != '.') ++i;
            break;
        }
        // Testing before multiplying keeps the value below 10^13, so further digits are dropped
        // rather than overflowing.
        if (value < 1'000'000'000'000) value = value * 10 + (c - '0');
    }
    text.remove_prefix(i < text.size() ? i + 1 : i);
    return value;
}

}  // namespace

int CompareVersions(std::string_view a, std::string_view b) {
    // The shorter text goes on reading as 0: "1.0" against "1.0.1" gives -1 in the third round.
    while (!a.empty() || !b.empty()) {
        const std::int64_t left = NextComponent(a);
        const std::int64_t right = NextComponent(b);
        if (left != right) return left < right ? -1 : 1;
    }
    return 0;
}

}  // namespace tw
