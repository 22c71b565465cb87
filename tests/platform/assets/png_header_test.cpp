// Pictures whose header claims more than the game draws, or more than the file can hold,
// are refused before anything is allocated for them.
#include <gtest/gtest.h>

#include "platform/render/png_codec.h"
#include "platform/render/png_header.h"

namespace tw {
namespace {

// A real PNG of w x h with its IHDR size rewritten (the header's checksum then fails too, but
// the size check comes first).
std::string WithClaimedSize(std::string png, std::uint32_t width, std::uint32_t height) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(PngHeader, ClaimsBeyondTheBoundOrTheFileAreRefused) {
    PixelImage small(4, 4);
    const std::string png = EncodePng(small);
    ASSERT_GT(png.size(), 30u);
    EXPECT_TRUE(PngHeaderSizeIsPlausible(png));
    EXPECT_TRUE(DecodePng(png));

    const struct {
        const char* name;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"16384 square in a tiny file", WithClaimedSize(png, 16384, 16384), "more than 4096 on a side"},
        {"4097 wide", WithClaimedSize(png, 4097, 1), "more than 4096 on a side"},
        {"largest side in a tiny file", WithClaimedSize(png, 4096, 4096), "can hold"},
        {"a 69-byte file of 16384 x 16384", WithClaimedSize(png, 16384, 16384).substr(0, 69), "4096"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(PngHeaderSizeIsPlausible(c.bytes, &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        error.clear();
        EXPECT_FALSE(DecodePng(c.bytes, &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    // Too short to hold a header: left to the decoder, which refuses it.
    EXPECT_TRUE(PngHeaderSizeIsPlausible(png.substr(0, 20)));
    EXPECT_FALSE(DecodePng(png.substr(0, 20)));
}

}  // namespace
}  // namespace tw
