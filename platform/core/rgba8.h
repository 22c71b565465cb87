#pragma once
// A colour as four bytes, as pictures store it and as the inspector writes it.
#include <cstdint>

#include "platform/core/math.h"

namespace tw {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba8, Rgba8) = default;
};

Rgba8 ToRgba8(Color colour);
Color ToColor(Rgba8 colour);

}  // namespace tw
