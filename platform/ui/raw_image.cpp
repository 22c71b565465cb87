#include "platform/ui/raw_image.h"

namespace tw {

void RawImage::Fields(FieldVisitor& f) {
    f.Computed("texture", [&] { return texture ? Json::array({texture->width(), texture->height()}) : Json(nullptr); });
    Graphic::Fields(f);
    f.Hidden(uvRect);
}

void RawImage::Draw(const DrawContext& context) {
    if (context.rect.width <= 0 || context.rect.height <= 0) return;
    DrawQuad quad;
    quad.corners = context.Corners(context.rect);
    const float u0 = uvRect.x, u1 = uvRect.x + uvRect.width;
    const float vBottom = 1.0f - uvRect.y, vTop = 1.0f - (uvRect.y + uvRect.height);
    quad.uvs = {Vec2{u0, vBottom}, Vec2{u1, vBottom}, Vec2{u1, vTop}, Vec2{u0, vTop}};
    quad.texture =
        texture;  // none: a plain rectangle in the colour, so a frame whose picture has not come yet still shows
    quad.tint = ToRgba8(DrawColor());
    context.AddQuad(std::move(quad));
}

}  // namespace tw
