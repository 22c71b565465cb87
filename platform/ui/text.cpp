#include "platform/ui/text.h"

#include <cmath>

#include "platform/render/font_library.h"

namespace tw {

namespace {
float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Spills(const std::optional<TextExtent>& extent, const TextRequest& request) {
    return extent && (extent->left < 0 || extent->top < 0 || extent->left + extent->width > request.boxWidth ||
                      extent->top + extent->height > request.boxHeight);
}

// Steps `request`'s size down until the text fits its box or the size reaches `minimum`; only
// the layout is measured on the way, the glyphs are drawn once, at the size that fits.
RenderedText RenderFitted(FontLibrary& fonts, TextRequest& request, int minimum) {
    while (request.pixelSize > minimum && Spills(fonts.Measure(request), request))
        request.pixelSize = std::max(minimum, std::min(request.pixelSize - 1, request.pixelSize * 9 / 10));
    return fonts.Render(request);
}
}  // namespace

void Text::Fields(FieldVisitor& f) {
    TW_FIELDS(f, text);
    Graphic::Fields(f);
    TW_FIELDS(f, fontSize, resizeTextForBestFit);
    f.Computed("fittedFontSize", fittedFontSize_);
    f.Computed("overflows", overflows_);
    TW_FIELDS(f, alignment, wrap, lineSpacing, fontStyle, resizeTextMinSize);
    f.Hidden(cachedRequest_, cachedTexture_, cachedLeft_, cachedTop_);
}

void Text::Draw(const DrawContext& context) {
    const Rect& r = context.rect;
    if (text.empty() || r.width <= 0 || r.height <= 0) {
        overflows_ = false;
        return;
    }
    // Pixels per local unit, so the glyphs are rasterised at the size they appear.
    const Vec2 origin = context.projection.ToPixels(context.world.TransformPoint({0, 0, 0}));
    const float ppuX = Distance(context.projection.ToPixels(context.world.TransformPoint({1, 0, 0})), origin);
    const float ppuY = Distance(context.projection.ToPixels(context.world.TransformPoint({0, 1, 0})), origin);
    if (ppuX <= 0 || ppuY <= 0) return;

    // The label's text is compared where it stands and copied only when it is drawn anew:
    // copying every label's text every frame costs more than the comparison.
    TextRequest request;
    request.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * ppuY)));
    request.boxWidth = static_cast<int>(std::lround(r.width * ppuX));
    request.boxHeight = static_cast<int>(std::lround(r.height * ppuY));
    request.alignment = alignment;
    request.wrap = wrap;
    request.lineSpacing = lineSpacing;
    request.style = fontStyle;
    std::string cachedText = std::move(cachedRequest_.text);
    cachedRequest_.text.clear();
    const bool same = cachedTexture_ && cachedText == text && request == cachedRequest_;
    cachedRequest_.text = std::move(cachedText);
    if (!same) {
        request.text = text;
        const float minimumSize = resizeTextMinSize > 0 ? resizeTextMinSize : fontSize / 2;
        const int minimum = std::max(1, static_cast<int>(std::lround(minimumSize * ppuY)));
        TextRequest fitted = request;
        RenderedText rendered = resizeTextForBestFit && minimum < request.pixelSize
                                    ? RenderFitted(context.fonts, fitted, minimum)
                                    : context.fonts.Render(request);
        fittedFontSize_ = static_cast<float>(fitted.pixelSize) / ppuY;
        overflows_ =
            !rendered.pixels.empty() &&
            Spills(TextExtent{rendered.pixels.width, rendered.pixels.height, rendered.left, rendered.top}, fitted);
        cachedRequest_ = request;
        cachedLeft_ = rendered.left;
        cachedTop_ = rendered.top;
        // A new texture each time: copies of this label may still show the old one.
        cachedTexture_ = rendered.pixels.empty() ? nullptr : MakeTexture(std::move(rendered.pixels));
    }
    if (!cachedTexture_) return;
    const float left = r.x + cachedLeft_ / ppuX;
    const float top = r.y + r.height - cachedTop_ / ppuY;
    const Rect box{left, top - cachedTexture_->height() / ppuY, cachedTexture_->width() / ppuX,
                   cachedTexture_->height() / ppuY};
    DrawQuad quad;
    quad.corners = context.Corners(box);
    quad.texture = cachedTexture_;
    quad.tint = ToRgba8(DrawColor());
    context.AddQuad(std::move(quad));
}

}  // namespace tw
