/*
 * Reduces a colour to four bytes and prints two zero-padded digits each: 255, 10, 0, 128 give
 * FF0A0080.
 */
#include "platform/core/color_text.h"

#include <fmt/format.h>

#include "platform/core/rgba8.h"

namespace tw {

std::string ColorToHex(Color colour) {
    const Rgba8 c = ToRgba8(colour);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace tw
