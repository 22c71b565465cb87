/*
 * Decodes, encodes, measures and repairs UTF-8 text. Reading goes through DecodeNextUtf8, which
 * checks each sequence against InfoFor and moves the position on by at least one byte, so the
 * loops over it end even on broken input. Because they share it, counting, cutting, checking and
 * decoding agree on where each piece ends. Writing code points goes through AppendUtf8.
 */
#include "platform/storage/utf8.h"

namespace tw {

namespace {

struct LeadInfo {
    int length;          // total bytes of the sequence; 0 for a byte that cannot start one
    unsigned char low;   // allowed range of the second byte (excludes overlongs, surrogates,
    unsigned char high;  // and values above U+10FFFF)
};

LeadInfo InfoFor(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    // 0xED lies in this range too, so its narrower case has to come first.
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

char32_t DecodeNextUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    const LeadInfo info = InfoFor(lead);
    if (info.length == 0) return kReplacementCharacter;

    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For E2
    // 82 AC the value goes 0x2, 0x82, 0x20AC.
    char32_t value = lead & (0xFF >> (info.length + 1));
    for (int i = 1; i < info.length; ++i) {
        if (pos >= text.size()) return kReplacementCharacter;
        const auto byte = static_cast<unsigned char>(text[pos]);
        // Only the second byte has a range that depends on the lead; ED A0 fails here, since it
        // would begin a surrogate.
        const unsigned char low = i == 1 ? info.low : 0x80;
        const unsigned char high = i == 1 ? info.high : 0xBF;
        // The offending byte is not consumed: it may start the next character.
        if (byte < low || byte > high) return kReplacementCharacter;
        value = (value << 6) | (byte & 0x3F);
        ++pos;
    }
    return value;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so this is enough room.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(DecodeNextUtf8(text, pos));
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Substituting before the length is chosen makes the replacement take the three-byte branch.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(char32_t codePoint) {
    std::string out;
    AppendUtf8(out, codePoint);
    return out;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) AppendUtf8(out, cp);
    return out;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) DecodeNextUtf8(text, pos);
    return count;
}

// The result points into the caller's text and is valid only while that is. An ill-formed piece
// counts as one code point, and a count beyond the end gives the whole text.
std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t taken = 0; taken < count && pos < text.size(); ++taken) {
        DecodeNextUtf8(text, pos);
    }
    return text.substr(0, pos);
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        // A U+FFFD written in the text is valid; only a substitution is not.
        if (DecodeNextUtf8(text, pos) == kReplacementCharacter && text.substr(start, pos - start) != "\xEF\xBF\xBD") {
            return false;
        }
    }
    return true;
}

std::string RepairedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t run = 0;  // start of the well-formed bytes not yet copied
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        if (DecodeNextUtf8(text, pos) == kReplacementCharacter && text.substr(start, pos - start) != "\xEF\xBF\xBD") {
            // For the bytes 'a', FF, 'b' this copies "a", writes U+FFFD and sets run to 2; the
            // final append adds "b".
            out.append(text.substr(run, start - run));
            AppendUtf8(out, kReplacementCharacter);
            run = pos;
        }
    }
    out.append(text.substr(run));
    return out;
}

}  // namespace tw
