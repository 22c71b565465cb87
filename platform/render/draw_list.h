#pragma once
// What one frame draws: textured quads in order, back to front, in target pixels (origin at
// the lower-left corner, y up). Two equal lists draw the same picture, which is how the
// renderer knows it may keep the last frame.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/pixel_image.h"
#include "platform/render/texture.h"

namespace tw {

// A rectangle in target pixels (origin at the lower-left corner).
struct PixelRect {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    bool Empty() const { return right <= left || top <= bottom; }
    PixelRect Intersect(const PixelRect& o) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct DrawQuad {
    // Corners in the order lower-left, lower-right, upper-right, upper-left of the source.
    std::array<Vec2, 4> corners;
    // Texture coordinates of those corners, 0..1 with v from the top of the texture.
    std::array<Vec2, 4> uvs{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};
    TexturePtr texture;  // null: a plain quad in the tint colour
    std::uint64_t textureVersion = 0;
    Rgba8 tint{255, 255, 255, 255};
    bool clipped = false;
    PixelRect clip;  // with `clipped`: only this part of the target is drawn

    friend bool operator==(const DrawQuad&, const DrawQuad&) = default;
};

struct DrawList {
    Rgba8 clear{0, 0, 0, 255};
    std::vector<DrawQuad> quads;

    void Add(DrawQuad quad) {
        if (quad.texture) quad.textureVersion = quad.texture->version();
        quads.push_back(std::move(quad));
    }
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace tw
