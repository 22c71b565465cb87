/*
 * Picks the width of a 9 : 16 game area for a landscape window and moves a finished draw list into
 * it. The list is changed in place, so it must go through Pillarbox once, after all its quads are
 * in.
 */
#include "platform/render/pillarbox.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// Compares the bounding box of the corners, so their order and mirroring do not matter; half a
// pixel of slack absorbs rounding.
bool Covers(const DrawQuad& quad, float width, float height) {
    float left = quad.corners[0].x, right = left, bottom = quad.corners[0].y, top = bottom;
    for (const Vec2& p : quad.corners) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    return left <= 0.5f && bottom <= 0.5f && right >= width - 0.5f && top >= height - 0.5f;
}

}  // namespace

int GameWidthIn(int width, int height) {
    if (width <= height) return width;
    // A height of 1080 gives 607.5, rounded to 608.
    return std::max(1, static_cast<int>(std::lround(height * 9.0 / 16.0)));
}

void Pillarbox(DrawList& list, int gameWidth, int targetWidth, int height) {
    // 1920 and 608 give 656; a whole number keeps the game on the pixel grid.
    const float offset = std::floor((targetWidth - gameWidth) / 2.0f);
    if (offset <= 0) return;
    const float w = static_cast<float>(gameWidth), h = static_cast<float>(height);
    const PixelRect game{offset, 0, offset + w, h};
    std::optional<DrawQuad> backdrop;
    if (!list.quads.empty() && list.quads.front().texture && !list.quads.front().clipped &&
        Covers(list.quads.front(), w, h)) {
        // Widened about the game's centre until it reaches both sides, and dimmed so the
        // game's own picture stands out.
        backdrop = list.quads.front();
        // 1920 / 608 is about 3.16, which takes x = 0 to 960 - 304 × 3.16 = 0; the height grows by
        // the same factor.
        const float scale = static_cast<float>(targetWidth) / w;
        const Vec2 centre{w / 2, h / 2};
        for (Vec2& p : backdrop->corners)
            p = {targetWidth / 2.0f + (p.x - centre.x) * scale, centre.y + (p.y - centre.y) * scale};
        const Rgba8 t = backdrop->tint;
        backdrop->tint = {static_cast<std::uint8_t>(t.r * 0.7f), static_cast<std::uint8_t>(t.g * 0.7f),
                          static_cast<std::uint8_t>(t.b * 0.7f), t.a};
    }
    for (DrawQuad& quad : list.quads) {
        for (Vec2& p : quad.corners) p.x += offset;
        if (quad.clipped) {
            quad.clip.left += offset;
            quad.clip.right += offset;
            quad.clip = quad.clip.Intersect(game);
        } else {
            quad.clipped = true;
            quad.clip = game;
        }
    }
    // Put in before the loop, it would be shifted and clipped to the game too.
    if (backdrop) list.quads.insert(list.quads.begin(), *backdrop);
}

}  // namespace tw
