#pragma once
// Base64 with the standard alphabet and "=" padding (RFC 4648 section 4), as the scene file
// stores balloon texts. Decoding is strict: padding is required, nothing outside the alphabet
// is accepted (no blanks, no URL-safe letters), and the unused bits of the last group must be
// zero, so every accepted text is exactly what EncodeBase64 writes.
#include <optional>
#include <string>
#include <string_view>

namespace tw {

std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace tw
