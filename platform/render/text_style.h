#pragma once
// How a text label asks to be drawn, in target pixels.
#include <string>

#include "platform/render/pixel_image.h"

namespace tw {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal, Bold };

struct TextRequest {
    std::string text;    // UTF-8; "\n" breaks a line
    int pixelSize = 16;  // font size in target pixels
    int boxWidth = 0;    // the label's rectangle in target pixels
    int boxHeight = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at the box's width
    float lineSpacing = 1.0f;
    FontStyle style = FontStyle::Normal;

    friend bool operator==(const TextRequest&, const TextRequest&) = default;
};

// White glyphs with coverage in alpha (the label's colour is applied as a tint when drawn),
// placed at `left`, `top` pixels from the box's upper-left corner (negative when the text
// spills out of the box).
struct TextExtent {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

struct RenderedText {
    PixelImage pixels;
    int left = 0;
    int top = 0;
    int lineCount = 0;
};

}  // namespace tw
