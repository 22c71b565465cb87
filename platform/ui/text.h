#pragma once
// A text label: UTF-8 text in the label's rectangle, with size (reference units), colour,
// alignment and wrapping. A text too big for its rectangle shrinks until it fits, down to
// `resizeTextMinSize`, so that a long word of another language is never cut; `overflows` tells
// when even that was not enough. The label keeps its rasterised picture and reuses it as long
// as its text, size and box stay the same; a colour change is only a tint.
#include <string>

#include "platform/render/text_style.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace tw {

class Text : public ComponentOf<Text, Graphic> {
public:
    static constexpr const char* kTypeName = "Text";

    std::string text;
    float fontSize = 40;  // reference units of the canvas
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    FontStyle fontStyle = FontStyle::Normal;
    bool resizeTextForBestFit = true;
    float resizeTextMinSize = 0;  // reference units; 0: half of fontSize

    static void RegisterOperations(OperationRegistry& r) { r.Add("SetText", &Text::SetText); }
    void SetText(std::string value) { text = std::move(value); }
    void Fields(FieldVisitor& f) override;
    void Draw(const DrawContext& context) override;
    bool overflows() const { return overflows_; }

private:
    TextRequest cachedRequest_;
    TexturePtr cachedTexture_;
    int cachedLeft_ = 0, cachedTop_ = 0;
    float fittedFontSize_ = 0;  // the size drawn last, after fitting
    bool overflows_ = false;    // the text drawn last did not fit its box, even at the smallest size
};

}  // namespace tw
