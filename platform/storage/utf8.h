#pragma once
// UTF-8 text as the game handles it: player names, balloon texts, letter-by-letter dialogue.
// Broken bytes never stop a reader: each ill-formed piece reads as U+FFFD, one per maximal
// invalid subsequence, and nothing past the end of the text is touched.
#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Reads the code point at `pos` and moves `pos` past it. `pos` must be < text.size().
char32_t DecodeNextUtf8(std::string_view text, std::size_t& pos);

std::u32string DecodeUtf8(std::string_view text);
// Surrogates and values above U+10FFFF are written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

// Counts code points as DecodeUtf8 would produce them.
std::size_t CountCodePoints(std::string_view text);
// The bytes of the first `count` code points, never cutting a sequence in two.
std::string_view FirstCodePoints(std::string_view text, std::size_t count);
bool IsValidUtf8(std::string_view text);
// The text with each ill-formed piece written as U+FFFD, as EncodeUtf8(DecodeUtf8(text)) gives
// it, in one pass: well-formed runs are copied as they stand.
std::string RepairedUtf8(std::string_view text);

}  // namespace tw
