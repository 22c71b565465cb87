#pragma once
// An image element: a sprite stretched over the rectangle (or a plain tinted rectangle when
// it has none), optionally keeping the sprite's aspect or filled only in part.
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace tw {

class Image : public ComponentOf<Image, Graphic> {
public:
    static constexpr const char* kTypeName = "Image";

    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    SpritePtr sprite;
    bool preserveAspect = false;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // Filled: the part shown, from the left (or the bottom)

    void Fields(FieldVisitor& f) override;
    void Draw(const DrawContext& context) override;
    void Prefetch(int step) const override;
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    // The part of `rect` the sprite covers: all of it, or the middle that keeps its aspect.
    Rect DrawnRect(Rect rect) const;
};

}  // namespace tw
