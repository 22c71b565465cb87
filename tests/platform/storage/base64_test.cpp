#include "platform/storage/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

struct Base64Case {
    std::string bytes;
    std::string text;
};

// RFC 4648 section 10, plus the two letters beyond the digits and text that is not Latin.
const Base64Case kVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {std::string("\xFB\xFF", 2), "+/8="},
    {std::string("\0\0\0", 3), "AAAA"},
    {"\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF", "44GT44KT44Gr44Gh44Gv"},
    {"Say \"hi\"; a|b", "U2F5ICJoaSI7IGF8Yg=="},
};

TEST(Base64, EncodesAndDecodesTestVectors) {
    for (const auto& c : kVectors) {
        EXPECT_EQ(EncodeBase64(c.bytes), c.text) << c.text;
        EXPECT_EQ(DecodeBase64(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    for (std::size_t length = 0; length <= bytes.size(); length += 85) {
        const std::string piece = bytes.substr(0, length);
        EXPECT_EQ(DecodeBase64(EncodeBase64(piece)), piece) << length;
    }
}

TEST(Base64, RejectsMalformedText) {
    const std::string kBad[] = {
        "Zg",     // padding missing
        "Zg=",    // padding short
        "Zm9vY",  // length not a multiple of four
        "Z===",   // one letter cannot make a byte
        "====",
        "Zm=v",      // padding before a letter
        "Zg==Zg==",  // padding inside the text
        "Zh==",      // leftover bits set: not what an encoder writes
        "Zm9=",
        "Zm9v\n",  // blanks are not part of the alphabet
        " Zm9v",
        "Zm-_",  // the URL-safe alphabet is a different encoding
        std::string("Zm\0v", 4),
        "\xC3\xA9"
        "AA",
    };
    for (const auto& text : kBad) EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace tw
