#pragma once
// A texture shown over the rectangle as it is (screenshots, captures).
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace tw {

class RawImage : public ComponentOf<RawImage, Graphic> {
public:
    static constexpr const char* kTypeName = "RawImage";

    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};  // from the lower-left corner of the texture

    void Fields(FieldVisitor& f) override;
    void Draw(const DrawContext& context) override;
};

}  // namespace tw
