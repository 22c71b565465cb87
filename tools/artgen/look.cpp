/*
 * Turns a key and a number into a repeatable look, then turns that look into a fill for cloth. The
 * key's hash sets the starting offsets and the number steps on from them, so the same pair gives
 * the same result on each run. The palette tables are built on first use and handed out by
 * reference, and their addresses matter because LookFor compares them.
 */
#include "look.h"

#include "paint.h"

namespace artgen {

// LookFor indexes this list modulo its size, so adding, removing or moving an entry recolours
// numbered pictures. Seventeen shares no factor with the stride of 5, so seventeen neighbouring
// numbers get seventeen different palettes.
const std::vector<Palette>& Pastels() {
    static const std::vector<Palette> palettes = {
        {Hex(0xFFB3CE), Hex(0xFFFFFF), Hex(0xFF78A8)},  // strawberry milk
        {Hex(0xA9E4CF), Hex(0xFFF8E4), Hex(0x52C29E)},  // mint
        {Hex(0xCBB8F4), Hex(0xFFFFFF), Hex(0x9C7CE3)},  // lavender
        {Hex(0xFFD2B3), Hex(0xFFF5EA), Hex(0xF49A6C)},  // peach
        {Hex(0xA9D8F6), Hex(0xFFFFFF), Hex(0x5FA9E6)},  // sky
        {Hex(0xFFEFA3), Hex(0xFFFFFF), Hex(0xF5C84C)},  // lemon
        {Hex(0xFFA8A8), Hex(0xFFF1EE), Hex(0xE8717A)},  // coral
        {Hex(0xE9BDF2), Hex(0xFFFFFF), Hex(0xC47FDB)},  // lilac
        {Hex(0x9ADDE3), Hex(0xF3FFFF), Hex(0x43B3C2)},  // lagoon
        {Hex(0xFFF1D8), Hex(0xF7C7A0), Hex(0xE0A673)},  // vanilla
        {Hex(0xC9E4A9), Hex(0xFFFBEA), Hex(0x8CC466)},  // matcha
        {Hex(0x8C9BDB), Hex(0xE8ECFF), Hex(0xFFD36E)},  // night blue with gold
        {Hex(0xD688A6), Hex(0xFFE3EE), Hex(0xFFFFFF)},  // berry
        {Hex(0xB99378), Hex(0xF3E2D0), Hex(0xFFB3A7)},  // cocoa
        {Hex(0x8A8CA6), Hex(0xE9E9F2), Hex(0xFF9FC1)},  // slate with pink
        {Hex(0xF6F6FA), Hex(0xC6D8F2), Hex(0xFFAFC8)},  // snow white
        {Hex(0xFFC97F), Hex(0xFFF6DF), Hex(0xE88F4B)},  // apricot
    };
    return palettes;
}

const std::vector<Palette>& WinterPalettes() {
    static const std::vector<Palette> palettes = {
        {Hex(0xF06C7A), Hex(0xFFFFFF), Hex(0xFFD36E)}, {Hex(0x7CC79A), Hex(0xFFFFFF), Hex(0xF06C7A)},
        {Hex(0xFFFFFF), Hex(0xF06C7A), Hex(0x7CC79A)}, {Hex(0xC94C60), Hex(0xFFF3E0), Hex(0xFFD36E)},
        {Hex(0x5DAE84), Hex(0xFFF3E0), Hex(0xFFD36E)}, {Hex(0xA8D8F0), Hex(0xFFFFFF), Hex(0xE4F4FF)},
    };
    return palettes;
}

Look LookFor(std::string_view key, int number, int families, const std::vector<Palette>& requested) {
    // the winter packs ("...Xmas") dress in winter colours wherever they are drawn
    const bool winter = &requested == &Pastels() && key.find("Xmas") != std::string_view::npos;
    const std::vector<Palette>& palettes = winter ? WinterPalettes() : requested;
    const std::uint64_t h = HashText(key);
    // Numbers below 1 count as 1, which keeps n - 1 from going negative.
    const int n = number < 1 ? 1 : number;
    const int count = static_cast<int>(palettes.size());
    static constexpr Pattern kPatterns[] = {Pattern::None,  Pattern::Stripes, Pattern::Dots, Pattern::None,
                                            Pattern::Stars, Pattern::Checks,  Pattern::None, Pattern::Hearts};
    // With 10 families and a key offset of 4, number 23 gets family (22 + 4) % 10 = 6 and variant
    // 22 / 10 = 2. The pattern stride of 3 visits all eight slots in eight numbers, three of them
    // None. The palette list must not be empty, since its size is a divisor.
    Look look{
        palettes[static_cast<std::size_t>((static_cast<std::uint64_t>(n) * 5 + h % 97) % count)],
        kPatterns[(static_cast<std::uint64_t>(n) * 3 + (h >> 8) % 8) % 8],
        families > 0 ? static_cast<int>((static_cast<std::uint64_t>(n - 1) + (h >> 16) % families) % families) : 0,
        families > 0 ? (n - 1) / families : 0,
        Rng(h ^ (static_cast<std::uint64_t>(n) * 0x2545F4914F6CDD1Dull)),
    };
    return look;
}

Paint GarmentPaint(const Look& look, Rgb fill, double patternSize) {
    Paint p;
    p.fill = fill;
    p.pattern = look.pattern;
    p.patternSize = patternSize;
    // white patterns vanish on pale fills, so those take the accent colour
    const double lightness = (fill.r + fill.g + fill.b) / 3;
    p.patternInk = lightness > 0.86 ? look.palette.accent : look.palette.trim;
    // A near-white accent would vanish too: berry's white accent sums to 3, above 2.7, so the ink
    // becomes a darker shade of the fill.
    if (lightness > 0.86 && look.palette.accent.r + look.palette.accent.g + look.palette.accent.b > 2.7)
        p.patternInk = Darken(fill, 0.25);
    p.patternAlpha = 0.6;
    return p;
}

}  // namespace artgen
