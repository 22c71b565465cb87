// Pictures: the header check refuses claims beyond the bound before anything is allocated,
// and what passes decodes or fails quietly. Only small claims are decoded, to keep the
// target fast; the check is what stands between a file and a big allocation.
#include <string>
#include <string_view>

#include "platform/render/png_codec.h"
#include "platform/render/png_header.h"
#include "support/fuzz_targets.h"

namespace tw::fuzz {

namespace {
constexpr std::uint64_t kDecodedPixels = 256 * 256;

std::uint64_t ClaimedPixels(std::string_view bytes) {
    if (bytes.size() < 24) return 0;
    auto word = [&](std::size_t at) {
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return word(16) * word(20);
}
}  // namespace

int PngHeader(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!PngHeaderSizeIsPlausible(bytes, &error)) {
        Check(!error.empty());
        Check(!DecodePng(bytes));
        return 0;
    }
    if (ClaimedPixels(bytes) > kDecodedPixels) return 0;
    if (const auto image = DecodePng(bytes, &error)) {
        Check(image->width > 0 && image->height > 0);
        Check(static_cast<unsigned>(image->width) <= kMaxPictureSide &&
              static_cast<unsigned>(image->height) <= kMaxPictureSide);
        Check(DecodePng(EncodePng(*image)).has_value());
    }
    return 0;
}

}  // namespace tw::fuzz
