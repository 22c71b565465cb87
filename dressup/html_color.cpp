/*
 * Reads HTML colour text digit by digit into four channels from 0 to 1, giving nullopt at the
 * first character that does not fit, and leaves the writing to ColorToHex.
 */
#include "dressup/html_color.h"

#include <array>

#include "platform/core/color_text.h"

namespace tw {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    const std::size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    // Alpha is preset to 255, so three or six digits, which fill only the first three channels,
    // give an opaque colour.
    std::array<int, 4> channel{0, 0, 0, 255};
    const std::size_t channels = shortForm ? n : n / 2;
    for (std::size_t i = 0; i < channels; ++i) {
        if (shortForm) {
            const int d = HexDigit(text[i]);
            if (d < 0) return std::nullopt;
            // One digit counts as itself doubled: 8 gives 136, the same as 88, and F gives 255.
            channel[i] = d * 17;
        } else {
            const int hi = HexDigit(text[2 * i]);
            const int lo = HexDigit(text[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channel[i] = hi * 16 + lo;
        }
    }
    return Color{channel[0] / 255.0f, channel[1] / 255.0f, channel[2] / 255.0f, channel[3] / 255.0f};
}

std::string ColorToStoredText(Color colour) { return ColorToHex(colour); }

}  // namespace tw
