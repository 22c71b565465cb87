#include "skin_tones.h"

namespace artgen {

Rgb SkinTone(int number) {
    static constexpr std::uint32_t kTones[kSkinToneCount] = {
        0xFFE4D4,  // 1 peach, the default
        0xFCD6BF, 0xF4C3A2, 0xE9AF88, 0xD49670, 0xBA7C57, 0x9A6245, 0x7A4B34,
        0xE8DCF9,  // 9 fairy lilac
        0xD2F0E2,  // 10 fairy mint
    };
    const int index = ((number - 1) % kSkinToneCount + kSkinToneCount) % kSkinToneCount;
    return Hex(kTones[index]);
}

}  // namespace artgen
