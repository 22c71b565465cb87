#pragma once
// Face features by expression. The numbered Eyes, Eyebrows and Mouth pieces
// and the care baby's faces are all drawn from these.
#include <cairo.h>

#include "colour.h"
#include "figure.h"

namespace artgen {

enum class EyeStyle {
    Classic,
    Sparkle,
    Button,
    Heart,
    Sleepy,
    Cat,
    Happy,
    Wink,
    Teary,
    Lashes,
    Closed,
    Sad,
    Star,
    Dot
};
enum class BrowStyle { Soft, Straight, Round, Bold, Thin, Confident, Sad, Happy };
enum class MouthStyle {
    Smile,
    OpenSmile,
    Cat,
    Small,
    Grin,
    Tongue,
    Pout,
    Laugh,
    Smirk,
    Fang,
    Flat,
    Sad,
    OpenRound,
    Lips
};

void DrawEyeStyle(cairo_t* cr, const Figure& f, EyeStyle style, Rgb iris);
void DrawBrowStyle(cairo_t* cr, const Figure& f, BrowStyle style, Rgb colour);
void DrawMouthStyle(cairo_t* cr, const Figure& f, MouthStyle style);

// The iris colour of eyes number n.
Rgb IrisFor(int number);

// Brows are tinted by the game, so the dress-up pieces are drawn pale.
Rgb PaleHairColour();

}  // namespace artgen
