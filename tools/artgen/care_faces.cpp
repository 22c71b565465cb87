// The care baby's body and face pictures. Faces keep the meanings the care
// mode gives them: mouth 6 neutral, 17 open for a spoon, 19 sad, 37 happy;
// eyes 6 neutral, 22 closed (a blink), 62 happy, 83 sad; brows 1 neutral,
// 16 sad, 18 happy. The other numbers are calm variations.
#include <string_view>
#include <vector>

#include "expressions.h"
#include "pieces.h"
#include "shapes.h"
#include "skin_tones.h"

namespace artgen {
namespace {

// The blink, happy and sad eyes also take their iris from this number, so the eye colour holds
// when the expression changes.
constexpr int kNeutralEyes = 6;

// Picks an entry by a number counted from 1, wrapping at the end: with ten items, 11 gives the
// first again. The list must not be empty, since the remainder by zero is undefined.
template <typename T>
T Cycle(const std::vector<T>& items, int number) {
    return items[static_cast<std::size_t>(number - 1) % items.size()];
}

Rgb BrowColour(int number) {
    static const std::vector<Rgb> colours = {Hex(0x9B6B55), Hex(0x6E4E4A), Hex(0xC79A6E), Hex(0x8A6A8E), Hex(0xB07A5A)};
    return Cycle(colours, number);
}

}  // namespace

void DrawCareBody(cairo_t* cr, const Figure& f, std::string_view key, int number) {
    // Wraps the number into 1 to kSkinToneCount; the first number past the count gets tone 1
    // again. Body and head share this tone so that they match at the neck.
    const int tone = (number - 1) % kSkinToneCount + 1;
    DrawBody(cr, f, key, tone);
    DrawHead(cr, f, key, tone);
    if (number > kSkinToneCount) {  // the second round has a sprinkle of freckles
        // Three dots on each cheek, 12 apart with the middle one 6 lower, gather in one path and
        // are filled together in a darker shade of the same tone.
        for (int side : {-1, 1})
            for (int i = 0; i < 3; ++i)
                Circle(cr, f.cx + side * (f.cheekDx - 12 + i * 12), f.cheekY - 14 + (i % 2) * 6, 2.6);
        SetColour(cr, Darken(SkinTone(tone), 0.3), 0.6);
        cairo_fill(cr);
    }
}

void DrawCareEyes(cairo_t* cr, const Figure& f, std::string_view, int number) {
    static const std::vector<EyeStyle> calm = {EyeStyle::Button, EyeStyle::Classic, EyeStyle::Sparkle, EyeStyle::Star,
                                               EyeStyle::Teary,  EyeStyle::Lashes,  EyeStyle::Dot,     EyeStyle::Cat,
                                               EyeStyle::Heart,  EyeStyle::Sleepy};
    switch (number) {
        case kNeutralEyes:
            DrawEyeStyle(cr, f, EyeStyle::Classic, IrisFor(kNeutralEyes));
            return;
        case 22:
            DrawEyeStyle(cr, f, EyeStyle::Closed, IrisFor(kNeutralEyes));
            return;
        case 62:
            DrawEyeStyle(cr, f, EyeStyle::Happy, IrisFor(kNeutralEyes));
            return;
        case 83:
            DrawEyeStyle(cr, f, EyeStyle::Sad, IrisFor(kNeutralEyes));
            return;
        default:
            // Style and iris both follow the number here: 12 takes the second style, Classic, with
            // iris 12.
            DrawEyeStyle(cr, f, Cycle(calm, number), IrisFor(number));
            return;
    }
}

// The fixed meanings are tested before the list is used. Without its own case, 6 would land on
// Flat, the sixth calm style, and 17 on Fang.
void DrawCareMouth(cairo_t* cr, const Figure& f, std::string_view, int number) {
    static const std::vector<MouthStyle> calm = {
        MouthStyle::Smile, MouthStyle::Cat,  MouthStyle::Small, MouthStyle::Tongue, MouthStyle::Pout,
        MouthStyle::Flat,  MouthStyle::Fang, MouthStyle::Smirk, MouthStyle::Lips,   MouthStyle::OpenSmile};
    switch (number) {
        case 6:
            DrawMouthStyle(cr, f, MouthStyle::Smile);
            return;
        case 17:
            DrawMouthStyle(cr, f, MouthStyle::OpenRound);
            return;
        case 19:
            DrawMouthStyle(cr, f, MouthStyle::Sad);
            return;
        case 37:
            DrawMouthStyle(cr, f, MouthStyle::Laugh);
            return;
        default:
            DrawMouthStyle(cr, f, Cycle(calm, number));
            return;
    }
}

void DrawCareBrows(cairo_t* cr, const Figure& f, std::string_view, int number) {
    static const std::vector<BrowStyle> calm = {BrowStyle::Soft, BrowStyle::Straight, BrowStyle::Round, BrowStyle::Bold,
                                                BrowStyle::Thin};
    switch (number) {
        case 1:
            DrawBrowStyle(cr, f, BrowStyle::Soft, BrowColour(1));
            return;
        case 16:
            // Sad and happy brows reuse the neutral colour, so only the shape changes.
            // BrowColour(18) would give the third colour instead.
            DrawBrowStyle(cr, f, BrowStyle::Sad, BrowColour(1));
            return;
        case 18:
            DrawBrowStyle(cr, f, BrowStyle::Happy, BrowColour(1));
            return;
        default:
            // Styles and colours both have five entries, so they step together: 7 gives the same
            // pair as 2.
            DrawBrowStyle(cr, f, Cycle(calm, number), BrowColour(number));
            return;
    }
}

}  // namespace artgen
