#pragma once
#include "colour.h"

namespace artgen {

// Skin tone n (1-based, cycling): Head n, Body n and the palette icon n share it.
constexpr int kSkinToneCount = 10;
Rgb SkinTone(int number);

}  // namespace artgen
