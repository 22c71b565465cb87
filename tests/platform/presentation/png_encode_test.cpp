#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/png_codec.h"

namespace tw::testing {
namespace {

// Noise where it shows a strip seam or a wrong filter, flat colour where runs matter.
PixelImage Picture(int width, int height, bool noisy) {
    PixelImage image(width, height, {200, 120, 60, 255});
    std::mt19937 random(static_cast<unsigned>(width * 7919 + height));
    if (noisy)
        for (std::uint8_t& byte : image.rgba) byte = static_cast<std::uint8_t>(random());
    return image;
}

// The strips are deflated apart and joined: every size, down to one pixel and up to a full
// photo, must read back through the ordinary decoder exactly.
TEST(PngEncode, PicturesReadBackExactlyAtEverySize) {
    struct Case {
        int width, height;
        bool noisy;
    };
    const Case cases[] = {{1, 1, true},    {3, 1, true},     {1, 300, true},      {17, 63, true},
                          {64, 64, false}, {129, 640, true}, {1080, 1920, false}, {1080, 1920, true}};
    for (const Case& c : cases) {
        const PixelImage picture = Picture(c.width, c.height, c.noisy);
        const std::string bytes = EncodePng(picture);
        ASSERT_FALSE(bytes.empty()) << c.width << "x" << c.height;
        std::string error;
        const auto back = DecodePng(bytes, &error);
        ASSERT_TRUE(back) << c.width << "x" << c.height << ": " << error;
        EXPECT_EQ(back->width, c.width);
        EXPECT_EQ(back->height, c.height);
        EXPECT_TRUE(back->rgba == picture.rgba) << c.width << "x" << c.height;
    }
}

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Our own decoder stops at the pixels; stricter readers (image tools, browsers) check every
// chunk's checksum, the empty closing chunk's too.
TEST(PngEncode, EveryChunkCarriesItsChecksum) {
    const std::string bytes = EncodePng(Picture(40, 30, true));
    ASSERT_GT(bytes.size(), 8u);
    std::vector<std::string> types;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = BigEndianAt(bytes, at);
        ASSERT_LE(at + 12 + length, bytes.size());
        const std::string_view typeAndData(bytes.data() + at + 4, 4 + length);
        types.emplace_back(typeAndData.substr(0, 4));
        const auto crc =
            crc32(0L, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size()));
        EXPECT_EQ(BigEndianAt(bytes, at + 8 + length), crc) << types.back();
        at += 12 + length;
    }
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), "IHDR");
    EXPECT_EQ(types.back(), "IEND");
}

TEST(PngEncode, FlatPicturesStaySmall) {
    EXPECT_LT(EncodePng(Picture(1080, 1920, false)).size(), 100u * 1024);
    EXPECT_TRUE(EncodePng(PixelImage()).empty());
}

}  // namespace
}  // namespace tw::testing
