// Numbered Eyes, Eyebrows and Mouth pieces of the doll and the pet.
#include <string_view>
#include <vector>

#include "expressions.h"
#include "pieces.h"

namespace artgen {
namespace {

// The table is built on the first call and kept for the whole run. IrisFor moves through it in
// steps of 5, which reaches every entry only because 5 and the 12 entries share no factor.
const std::vector<Rgb>& IrisColours() {
    static const std::vector<Rgb> colours = {
        Hex(0x8A5A44), Hex(0x4F8FD9), Hex(0x5CB88A), Hex(0x9B6FD6), Hex(0xE0709A), Hex(0xD9A441),
        Hex(0x3FA7B5), Hex(0x7B7F9E), Hex(0xD45D5D), Hex(0x6F4E9E), Hex(0xB5835A), Hex(0x58A4E8),
    };
    return colours;
}

// Picks an entry by 1-based number and wraps in both directions: with 11 items, 1 and 12 both give
// the first and 0 gives the last. Adding n before the second remainder is needed because C++ keeps
// the sign of a negative value. The list must not be empty, since its size is the divisor.
template <typename T>
T Cycle(const std::vector<T>& items, int number) {
    const int n = static_cast<int>(items.size());
    return items[static_cast<std::size_t>(((number - 1) % n + n) % n)];
}

bool IsPet(const Figure& f) { return f.baby; }

}  // namespace

// Neighbouring numbers land five colours apart, and number / 12 shifts the cycle by one after each
// dozen: 1 gives index 4, while 13 gives 65 + 1 = 66 and so index 5.
Rgb IrisFor(int number) { return Cycle(IrisColours(), number * 5 + number / 12); }

void DrawEyes(cairo_t* cr, const Figure& f, std::string_view, int number) {
    static const std::vector<EyeStyle> doll = {EyeStyle::Classic, EyeStyle::Sparkle, EyeStyle::Lashes, EyeStyle::Star,
                                               EyeStyle::Cat,     EyeStyle::Heart,   EyeStyle::Teary,  EyeStyle::Sleepy,
                                               EyeStyle::Button,  EyeStyle::Wink,    EyeStyle::Happy};
    // The order differs from the doll's, so number 1 is Button here and Classic there. Both lists
    // hold 11 styles against 12 iris colours, so number 12 repeats the first style with another
    // iris.
    static const std::vector<EyeStyle> pet = {EyeStyle::Button, EyeStyle::Classic, EyeStyle::Sparkle, EyeStyle::Dot,
                                              EyeStyle::Star,   EyeStyle::Heart,   EyeStyle::Teary,   EyeStyle::Happy,
                                              EyeStyle::Cat,    EyeStyle::Sleepy,  EyeStyle::Wink};
    DrawEyeStyle(cr, f, Cycle(IsPet(f) ? pet : doll, number), IrisFor(number));
}

void DrawEyebrows(cairo_t* cr, const Figure& f, std::string_view, int number) {
    static const std::vector<BrowStyle> styles = {BrowStyle::Soft,  BrowStyle::Straight, BrowStyle::Round,
                                                  BrowStyle::Bold,  BrowStyle::Thin,     BrowStyle::Confident,
                                                  BrowStyle::Happy, BrowStyle::Sad};
    DrawBrowStyle(cr, f, Cycle(styles, number), PaleHairColour());
}

void DrawMouth(cairo_t* cr, const Figure& f, std::string_view, int number) {
    static const std::vector<MouthStyle> doll = {MouthStyle::Smile,     MouthStyle::Lips,  MouthStyle::Cat,
                                                 MouthStyle::OpenSmile, MouthStyle::Small, MouthStyle::Grin,
                                                 MouthStyle::Tongue,    MouthStyle::Pout,  MouthStyle::Laugh,
                                                 MouthStyle::Smirk,     MouthStyle::Fang,  MouthStyle::Flat};
    // Lips is left out, which makes this list one shorter: number 12 is Flat on the doll but wraps
    // to Smile here.
    static const std::vector<MouthStyle> pet = {MouthStyle::Smile, MouthStyle::OpenSmile, MouthStyle::Cat,
                                                MouthStyle::Small, MouthStyle::Tongue,    MouthStyle::Laugh,
                                                MouthStyle::Pout,  MouthStyle::Fang,      MouthStyle::Flat,
                                                MouthStyle::Grin,  MouthStyle::Smirk};
    DrawMouthStyle(cr, f, Cycle(IsPet(f) ? pet : doll, number));
}

}  // namespace artgen
