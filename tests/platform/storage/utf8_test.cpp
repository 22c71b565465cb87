/*
 * Checks decoding, counting, validating, repairing, encoding and shortening of UTF-8 text against
 * tables of exact bytes. One table drives four of the functions, so they have to agree on how
 * broken input splits into characters. A broken piece counts as one character throughout, whether
 * it is replaced by U+FFFD or kept as it is.
 */
#include "platform/storage/utf8.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace tw {
namespace {

constexpr char32_t R = kReplacementCharacter;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string codePoints;
    // Kept apart from codePoints because U+FFFD proves nothing by itself: the bytes EF BF BD are a
    // valid way to write it, while a lone 80 decodes to the same character and is invalid.
    bool valid;
};

// Ill-formed input yields one U+FFFD per maximal invalid subsequence, and the byte that
// broke a sequence starts the next character.
const DecodeCase kDecodeCases[] = {
    {"empty", "", U"", true},
    {"ascii", "abc", U"abc", true},
    {"nul inside", std::string("a\0b", 3), std::u32string(U"a\0b", 3), true},
    {"two bytes", "\xC3\xA9", U"\u00E9", true},
    {"three bytes", "\xE2\x82\xAC", U"\u20AC", true},
    {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600", true},
    {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", true},
    {"written replacement", "\xEF\xBF\xBD", U"\uFFFD", true},
    {"lone continuation", "\x80", {R}, false},
    {"two byte cut at end", "a\xC3", {U'a', R}, false},
    {"three byte cut at end", "\xE2\x82", {R}, false},
    {"four byte cut at end", "\xF0\x9F\x98", {R}, false},
    {"cut before ascii",
     "\xE2\x82"
     "A",
     {R, U'A'},
     false},
    {"cut before a new sequence", "\xE2\xC3\xA9", {R, U'\u00E9'}, false},
    {"overlong two byte", "\xC0\xAF", {R, R}, false},
    {"overlong three byte", "\xE0\x80\xAF", {R, R, R}, false},
    {"surrogate", "\xED\xA0\x80", {R, R, R}, false},
    {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}, false},
    {"never a lead byte", "\xF5\xFF", {R, R}, false},
};

// The input sits in a buffer of exactly its size, so the sanitizer sees any read past the end.
std::unique_ptr<char[]> ExactCopy(const std::string& bytes) {
    auto copy = std::make_unique<char[]>(bytes.size());
    // Copies no terminating null, so the functions under test can rely only on the length they are
    // given.
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    return copy;
}

TEST(Utf8, DecodesWellFormedAndBrokenSequences) {
    for (const auto& c : kDecodeCases) {
        const auto buffer = ExactCopy(c.bytes);
        const std::string_view text(buffer.get(), c.bytes.size());
        // For example, E2 82 41 is one cut sequence and then "A", giving two characters. E0 80 AF
        // gives three, because 80 may not follow E0 and each byte then fails alone.
        EXPECT_EQ(DecodeUtf8(text), c.codePoints) << c.name;
        EXPECT_EQ(CountCodePoints(text), c.codePoints.size()) << c.name;
        EXPECT_EQ(IsValidUtf8(text), c.valid) << c.name;
        // Repairing must equal decoding and encoding again, so valid text comes back byte for byte
        // and each broken piece becomes EF BF BD.
        EXPECT_EQ(RepairedUtf8(text), EncodeUtf8(c.codePoints)) << c.name;
    }
}

TEST(Utf8, EncodesCodePoints) {
    // The values sit on both sides of each change in length: 7F takes one byte and 80 two, 7FF two
    // and 800 three, FFFF three and 10000 four.
    const struct {
        char32_t codePoint;
        std::string bytes;
    } cases[] = {
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},    // a surrogate is not a character
        {0x110000, "\xEF\xBF\xBD"},  // beyond Unicode
    };
    for (const auto& c : cases) {
        // The cast makes the message show the code point as a hexadecimal number.
        EXPECT_EQ(EncodeUtf8(c.codePoint), c.bytes) << std::hex << static_cast<unsigned>(c.codePoint);
    }
    // One character of each length, 1 + 2 + 3 + 4 = 10 bytes, so a wrong step after any of them
    // would garble the rest.
    const std::u32string mixed = U"h\u00E9\u20AC\U0001F600";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(mixed)), mixed);
}

TEST(Utf8, TakesFirstCodePointsWithoutSplittingOne) {
    // The count is in code points, not bytes: two from "h\xC3\xA9llo" are three bytes. A count
    // beyond the end gives the whole text, and a broken piece is passed on unrepaired.
    const struct {
        std::string text;
        std::size_t count;
        std::string expected;
    } cases[] = {
        {"h\xC3\xA9llo", 2, "h\xC3\xA9"},
        {"\xF0\x9F\x98\x80x", 1, "\xF0\x9F\x98\x80"},
        {"ab", 5, "ab"},
        {"ab", 0, ""},
        {"", 3, ""},
        {"\xE2\x82"
         "A",
         1, "\xE2\x82"},  // a broken piece counts as one, like U+FFFD
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstCodePoints(c.text, c.count), c.expected) << c.text << " " << c.count;
    }
}

}  // namespace
}  // namespace tw
