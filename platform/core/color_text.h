#pragma once
// Colours as text: eight upper-case hexadecimal digits RRGGBBAA, as the inspector reports them.
#include <string>

#include "platform/core/math.h"

namespace tw {

std::string ColorToHex(Color colour);

}  // namespace tw
