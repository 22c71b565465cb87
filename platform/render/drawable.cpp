/*
 * Maps a drawable's rectangle to target pixels and stamps the context's clip on each quad on its
 * way into the draw list.
 */
#include "platform/render/drawable.h"

#include <algorithm>

namespace tw {

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    // Rectangles that do not meet give an inverted result, with left past right or bottom past
    // top.
    return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)};
}

std::array<Vec2, 4> DrawContext::Corners(const Rect& r) const {
    return {projection.ToPixels(world.TransformPoint({r.x, r.y, 0})),
            projection.ToPixels(world.TransformPoint({r.x + r.width, r.y, 0})),
            projection.ToPixels(world.TransformPoint({r.x + r.width, r.y + r.height, 0})),
            projection.ToPixels(world.TransformPoint({r.x, r.y + r.height, 0}))};
}

void DrawContext::AddQuad(DrawQuad quad) const {
    if (clip) {
        quad.clipped = true;
        quad.clip = *clip;
    }
    list.Add(std::move(quad));
}

}  // namespace tw
