#pragma once
// The game's own desktop icon: a pink tile with a twinkling star, drawn at any size.
#include <filesystem>
#include <vector>

#include "canvas.h"

namespace artgen {

// The sizes of the hicolor theme a desktop looks for.
inline const std::vector<int>& AppIconSizes() {
    static const std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

Canvas DrawAppIcon(int side);

// Writes <root>/hicolor/<n>x<n>/apps/twinkleling.png for every size; false if one failed.
bool WriteAppIcons(const std::filesystem::path& root);

}  // namespace artgen
