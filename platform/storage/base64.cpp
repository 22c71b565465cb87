/*
 * Converts between raw bytes and Base64 text, three bytes to four letters. Both directions pack a
 * group into a 24-bit number and share one alphabet: the encoder indexes it, the decoder uses a
 * reverse table built from it at compile time. Decoding gives up with nullopt at the first bad
 * group and returns no partial result.
 */
#include "platform/storage/base64.h"

#include <array>
#include <cstdint>

namespace tw {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    // Filling with -1 first matters because 0 is a real value, that of 'A'.
    for (int& entry : table) entry = kNotInAlphabet;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr std::array<int, 256> kDecodeTable = MakeDecodeTable();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (static_cast<unsigned char>(bytes[i]) << 16) |
                                    (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                    static_cast<unsigned char>(bytes[i + 2]);
        out.push_back(kAlphabet[(group >> 18) & 0x3F]);
        out.push_back(kAlphabet[(group >> 12) & 0x3F]);
        out.push_back(kAlphabet[(group >> 6) & 0x3F]);
        out.push_back(kAlphabet[group & 0x3F]);
    }
    const std::size_t rest = bytes.size() - i;
    // One leftover byte gives two letters and "==": 'M' is 0x4D, the group 0x4D0000, its top two
    // six-bit pieces 19 and 16, so "TQ==".
    if (rest > 0) {
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out.push_back(kAlphabet[(group >> 18) & 0x3F]);
        out.push_back(kAlphabet[(group >> 12) & 0x3F]);
        out.push_back(rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        int padding = 0;
        // '=' counts as padding just in the last group's final two places; elsewhere, as in the
        // second place of "A===", the table lookup rejects it.
        if (lastGroup && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;

        std::uint32_t group = 0;
        for (int k = 0; k < 4 - padding; ++k) {
            const int value = kDecodeTable[static_cast<unsigned char>(text[i + k])];
            if (value == kNotInAlphabet) return std::nullopt;
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        // Shifts the letters to where a full group would have them. "TQ==" gives 1232 << 12 =
        // 0x4D0000 and passes the check below; "TR==" gives 0x4D1000 and is refused.
        group <<= 6 * padding;
        // Non-zero leftover bits would let two texts decode to the same bytes.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>((group >> 16) & 0xFF));
        if (padding < 2) out.push_back(static_cast<char>((group >> 8) & 0xFF));
        if (padding < 1) out.push_back(static_cast<char>(group & 0xFF));
    }
    return out;
}

}  // namespace tw
