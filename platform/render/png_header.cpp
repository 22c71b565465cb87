#include "platform/render/png_header.h"

#include <cstdint>

namespace tw {

namespace {

// Deflate cannot shrink data by more than about 1032 to 1; a header asking for more pixels
// than that from the file's bytes is lying.
constexpr std::uint64_t kBestDeflateRatio = 1032;
// Signature (8), then the IHDR chunk: length (4), "IHDR" (4), width, height, bit depth, colour type.
constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 4 + 4 + 1 + 1;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

unsigned Channels(unsigned colourType) {
    switch (colourType) {
        case 0:
            return 1;  // grey
        case 2:
            return 3;  // RGB
        case 3:
            return 1;  // palette
        case 4:
            return 2;  // grey + alpha
        case 6:
            return 4;  // RGBA
        default:
            return 4;
    }
}

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

bool PngHeaderSizeIsPlausible(std::string_view bytes, std::string* error) {
    if (bytes.size() < kHeaderEnd || bytes.substr(12, 4) != "IHDR") return true;
    const std::uint64_t width = BigEndian(bytes, 16);
    const std::uint64_t height = BigEndian(bytes, 20);
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return Fail(error, "the picture claims " + size + " pixels, more than " + std::to_string(kMaxPictureSide) +
                               " on a side");
    const unsigned bitDepth = static_cast<unsigned char>(bytes[24]);
    const unsigned colourType = static_cast<unsigned char>(bytes[25]);
    const std::uint64_t rowBytes = (width * Channels(colourType) * bitDepth + 7) / 8 + 1;
    if (rowBytes * height > static_cast<std::uint64_t>(bytes.size()) * kBestDeflateRatio)
        return Fail(error, "the picture claims " + size + " pixels, more than its " + std::to_string(bytes.size()) +
                               " bytes can hold");
    return true;
}

}  // namespace tw
