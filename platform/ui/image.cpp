/*
 * Draws an image as a single quad. Draw narrows the rectangle through DrawnRect to keep the
 * sprite's aspect, cuts it by the fill amount, and adds the quad with its texture coordinates and
 * tint. Without a sprite the quad has no texture and shows the tint alone.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"

namespace tw {

void Image::Fields(FieldVisitor& f) {
    TW_FIELDS(f, sprite);
    Graphic::Fields(f);
    TW_FIELDS(f, preserveAspect);
    if (type == Type::Filled) {
        f("fillAmount", fillAmount);
        f("fillMethod", fillMethod);
    }
}

void Image::SetNativeSize() {
    if (!sprite || !object().rect()) return;
    object().rect()->sizeDelta = {sprite->width(), sprite->height()};
}

// Step 0 fetches the sprite's own fields, so that a later step can read its texture pointer
// without waiting on memory.
void Image::Prefetch(int step) const {
    const Sprite* s = sprite.get();
    if (!s) return;
    if (step == 0) {
        __builtin_prefetch(&s->texture);
        __builtin_prefetch(&s->region);
    } else if (const Texture* texture = s->texture.get()) {
        texture->Prefetch();
    }
}

Rect Image::DrawnRect(Rect r) const {
    if (!preserveAspect || !sprite || sprite->width() <= 0 || sprite->height() <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    // A 200x100 sprite has aspect 2: in a 300x100 rectangle it is drawn 200 wide, moved right by
    // 50.
    const float aspect = sprite->width() / sprite->height();
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) / 2;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) / 2;
        r.height = h;
    }
    return r;
}

void Image::Draw(const DrawContext& context) {
    if (context.rect.width <= 0 || context.rect.height <= 0) return;
    Rect r = DrawnRect(context.rect);
    std::array<Vec2, 4> uvs{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};
    if (sprite && sprite->texture) uvs = SpriteUvs(*sprite);
    if (type == Type::Filled) {
        const float f = std::clamp(fillAmount, 0.0f, 1.0f);
        if (f <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            r.width *= f;
            // The texture coordinates shrink by the same fraction as the rectangle, so a partial
            // fill crops the picture instead of squeezing it.
            uvs[1].x = uvs[2].x = uvs[0].x + (uvs[1].x - uvs[0].x) * f;
        } else {
            r.height *= f;
            uvs[2].y = uvs[3].y = uvs[0].y + (uvs[3].y - uvs[0].y) * f;
        }
    }
    DrawQuad quad;
    quad.corners = context.Corners(r);
    quad.uvs = uvs;
    if (sprite) quad.texture = sprite->texture;
    quad.tint = ToRgba8(DrawColor());
    context.AddQuad(std::move(quad));
}

}  // namespace tw
