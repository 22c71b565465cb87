#pragma once
// PNG files to and from pixels. Both directions are pure functions of their input, so
// decoding may run on a loader thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/pixel_image.h"

namespace tw {

// nullopt (and a reason in `error`) for anything that is not a readable PNG.
std::optional<PixelImage> DecodePng(std::string_view bytes, std::string* error = nullptr);
std::optional<PixelImage> LoadPngFile(const std::filesystem::path& path, std::string* error = nullptr);
// The width and height from a PNG file's header, without decoding it; nullopt as above.
struct PngSize {
    int width = 0, height = 0;
};
std::optional<PngSize> ReadPngSize(const std::filesystem::path& path, std::string* error = nullptr);

// Empty for an empty image or an encoder failure.
std::string EncodePng(const PixelImage& image);
// Encodes and replaces `path` atomically; false when either step fails.
bool WritePngFile(const std::filesystem::path& path, const PixelImage& image, std::string* problem = nullptr);

}  // namespace tw
