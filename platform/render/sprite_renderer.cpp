/*
 * Turns a sprite component into one textured, tinted quad: the local rectangle goes through the
 * draw context to become corners, and the texture region becomes matching coordinates, which flips
 * then reorder.
 */
#include "platform/render/sprite_renderer.h"

#include <utility>

#include "platform/core/color_text.h"
#include "platform/render/sorting_layers.h"

namespace tw {

std::array<Vec2, 4> SpriteUvs(const Sprite& s) {
    const float w = static_cast<float>(std::max(s.texture ? s.texture->width() : 1, 1));
    const float h = static_cast<float>(std::max(s.texture ? s.texture->height() : 1, 1));
    const float u0 = s.region.x / w, u1 = (s.region.x + s.region.width) / w;
    // Regions count up from the texture's bottom but v counts down from its top, hence the
    // subtraction: in a 200-pixel-high texture, y 50 and height 100 give vBottom 0.75 and vTop
    // 0.25.
    const float vBottom = 1.0f - s.region.y / h, vTop = 1.0f - (s.region.y + s.region.height) / h;
    return {Vec2{u0, vBottom}, Vec2{u1, vBottom}, Vec2{u1, vTop}, Vec2{u0, vTop}};
}

void SpriteRenderer::Fields(FieldVisitor& f) {
    f("sprite", sprite);
    f("color", color);
    f("flipX", flipX);
    f("flipY", flipY);
    f("sortingLayerName", sortingLayerName);
    f("sortingOrder", sortingOrder);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite || sprite->pixelsPerUnit <= 0) return {};
    const float w = sprite->width() / sprite->pixelsPerUnit, h = sprite->height() / sprite->pixelsPerUnit;
    // Puts the pivot at the object's origin: 200 pixels at 100 per unit with pivot 0.5 span -1 to
    // 1.
    return {-sprite->pivot.x * w, -sprite->pivot.y * h, w, h};
}

std::optional<SortKey> SpriteRenderer::OwnSortKey() const {
    return SortKey{app().State<SortingLayers>().IndexOf(sortingLayerName), sortingOrder};
}

void SpriteRenderer::Draw(const DrawContext& context) {
    if (!sprite || !sprite->texture) return;
    DrawQuad quad;
    quad.corners = context.Corners(LocalBounds());
    quad.uvs = SpriteUvs(*sprite);
    // Only texture coordinates swap, so the picture mirrors inside its rectangle and an off-centre
    // pivot doesn't move it.
    if (flipX) {
        std::swap(quad.uvs[0], quad.uvs[1]);
        std::swap(quad.uvs[2], quad.uvs[3]);
    }
    if (flipY) {
        std::swap(quad.uvs[0], quad.uvs[3]);
        std::swap(quad.uvs[1], quad.uvs[2]);
    }
    quad.texture = sprite->texture;
    quad.tint = ToRgba8(color);
    context.AddQuad(std::move(quad));
}

}  // namespace tw
