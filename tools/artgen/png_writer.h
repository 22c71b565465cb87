#pragma once
#include <filesystem>

#include "canvas.h"

namespace artgen {

// Writes the canvas as an 8-bit PNG (RGB when fully opaque, else RGBA with
// straight alpha). Returns false and leaves no file behind on failure.
bool WritePng(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace artgen
