/*
 * Works out where quads land on the target and which of the resulting operations need drawing.
 * PlaceCopy, PlaceTurned and PlaceRect each accept one kind of shape and return null for others,
 * so a caller can fall through to another way of drawing. Quads have y up and the results y down,
 * hence the subtractions from targetHeight, which make a quad's top the smaller coordinate.
 * TrimToContent narrows a source and target pair like the one PlaceCopy returns. HideCovered needs
 * the whole list in drawing order, with target, clip, kind and opaque flag already set.
 */
#include "platform/render/draw_ops.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw {

namespace {

int Round(float v) { return static_cast<int>(std::lround(v)); }

// The comparison is exact, so the slightest turn fails it, and so does a quarter turn, because the
// first two corners must share a height. It serves for texture coordinates as well as corners.
bool AxisAligned(const std::array<Vec2, 4>& c) {
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

// One side of a snapped rectangle: rounded edges, or `keep` pixels from the rounded start
// when the span is within half a pixel of it.
void Snap(float start, float end, int keep, int& at, int& size) {
    at = Round(start);
    // From 10.4 to 20.8 with keep 10, the span of 10.4 is close enough and the size stays 10;
    // rounding both edges would give 21 - 10 = 11 and stretch the copy.
    size = keep > 0 && std::abs((end - start) - static_cast<float>(keep)) <= 0.5f ? keep : Round(end) - at;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

std::optional<CopyPlace> PlaceCopy(const DrawQuad& quad, int width, int height, float targetHeight) {
    const auto& c = quad.corners;
    const auto& uv = quad.uvs;
    if (!AxisAligned(c) || !AxisAligned(uv)) return std::nullopt;
    CopyPlace place{{0, 0, 0, 0}, {0, 0, 0, 0}, SDL_FLIP_NONE};
    const float left = std::min(c[0].x, c[1].x), right = std::max(c[0].x, c[1].x);
    const float bottom = std::min(c[0].y, c[3].y), top = std::max(c[0].y, c[3].y);
    if (right - left < 0.5f || top - bottom < 0.5f) return place;  // nothing to draw
    // Mirrored when the texture runs against the screen's direction on that axis.
    const bool mirrorX = (c[1].x < c[0].x) != (uv[1].x < uv[0].x);
    // The two tests look opposite because v grows downwards while y grows upwards. With the
    // default coordinates both are false; if the corners and the coordinates are both reversed,
    // the two cancel out.
    const bool mirrorY = (c[3].y < c[0].y) != (uv[3].y > uv[0].y);
    const float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
    const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    place.src = {Round(u0 * w), Round(v0 * h), Round((u1 - u0) * w), Round((v1 - v0) * h)};
    Snap(left, right, place.src.w, place.dst.x, place.dst.w);
    Snap(targetHeight - top, targetHeight - bottom, place.src.h, place.dst.y, place.dst.h);
    place.flip = static_cast<SDL_RendererFlip>((mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0));
    return place;
}

// Accepts a quad whose edges meet at right angles and whose corners form a parallelogram, then
// describes it as an upright rectangle plus a turn and perhaps a flip.
std::optional<TurnPlace> PlaceTurned(const DrawQuad& quad, int width, int height, float targetHeight) {
    const auto& uv = quad.uvs;
    if (AxisAligned(quad.corners) || !AxisAligned(uv)) return std::nullopt;
    std::array<Vec2, 4> p;  // the corners on the screen, y down
    for (int i = 0; i < 4; ++i) p[i] = {quad.corners[i].x, targetHeight - quad.corners[i].y};
    const Vec2 across{p[1].x - p[0].x, p[1].y - p[0].y}, down{p[0].x - p[3].x, p[0].y - p[3].y};
    const float w = std::hypot(across.x, across.y), h = std::hypot(down.x, down.y);
    if (w < 0.5f || h < 0.5f) return std::nullopt;
    // The dot product of the edges is w * h times the cosine of their angle, so the tolerance
    // below does not depend on the quad's size.
    const float skew = across.x * down.x + across.y * down.y;
    // Both sums are zero when the diagonals share a midpoint; this catches a fourth corner that is
    // out of place, which the skew test does not look at.
    const float farX = p[1].x + p[3].x - p[0].x - p[2].x, farY = p[1].y + p[3].y - p[0].y - p[2].y;
    if (std::abs(skew) > 1e-3f * w * h || std::abs(farX) + std::abs(farY) > 0.05f) return std::nullopt;
    // The directions in which the picture's columns and rows advance on the screen.
    const float su = uv[1].x < uv[0].x ? -1.0f : 1.0f, sv = uv[0].y < uv[3].y ? -1.0f : 1.0f;
    const Vec2 u{across.x * su, across.y * su}, v{down.x * sv, down.y * sv};
    // With y down, an unmirrored picture has u = (1, 0) and v = (0, 1), a cross product of 1. A
    // negative one means the picture is seen from behind.
    const bool mirrored = u.x * v.y - u.y * v.x < 0;
    TurnPlace place;
    // A horizontal flip reverses u, so a mirrored picture measures its angle from -u. One flip
    // plus a turn covers vertical mirroring too. For u = (0, 1), pointing down the screen, the
    // angle is 90.
    place.angle = std::atan2(mirrored ? -u.y : u.y, mirrored ? -u.x : u.x) * 180.0 / 3.14159265358979323846;
    place.flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    const float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
    const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
    const float tw = static_cast<float>(width), th = static_cast<float>(height);
    place.src = {Round(u0 * tw), Round(v0 * th), Round((u1 - u0) * tw), Round((v1 - v0) * th)};
    if (place.src.w <= 0 || place.src.h <= 0) return std::nullopt;
    const float cx = (p[0].x + p[1].x + p[2].x + p[3].x) / 4, cy = (p[0].y + p[1].y + p[2].y + p[3].y) / 4;
    // The rectangle shares the quad's centre, so turning it about its own centre puts it on the
    // quad.
    place.dst = {cx - w / 2, cy - h / 2, w, h};
    return place;
}

std::optional<SDL_Rect> PlaceRect(const DrawQuad& quad, float targetHeight) {
    const auto& c = quad.corners;
    if (!AxisAligned(c)) return std::nullopt;
    const float left = std::min(c[0].x, c[1].x), right = std::max(c[0].x, c[1].x);
    const float bottom = std::min(c[0].y, c[3].y), top = std::max(c[0].y, c[3].y);
    // The size is the difference of rounded edges, so two quads that meet at 10.4 both use 10 and
    // leave neither gap nor overlap.
    const int x = Round(left), y = Round(targetHeight - top);
    return SDL_Rect{x, y, Round(right) - x, Round(targetHeight - bottom) - y};
}

SDL_Rect QuadBounds(const DrawQuad& quad, float targetHeight) {
    float left = quad.corners[0].x, right = left, bottom = quad.corners[0].y, top = bottom;
    for (const Vec2& p : quad.corners) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    // Rounded outwards on each side, so partly touched pixels are inside the bounds.
    const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(targetHeight - top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(targetHeight - bottom)) - y};
}

SDL_Rect ClipRect(const PixelRect& clip, float targetHeight) {
    return {static_cast<int>(std::floor(clip.left)), static_cast<int>(std::floor(targetHeight - clip.top)),
            static_cast<int>(std::ceil(clip.right - clip.left)), static_cast<int>(std::ceil(clip.top - clip.bottom))};
}

void TrimToContent(const SDL_Rect& content, SDL_Rect& src, SDL_Rect& dst, SDL_RendererFlip flip) {
    SDL_Rect kept;
    if (!SDL_IntersectRect(&src, &content, &kept)) {
        // With nothing visible only the source is emptied; dst keeps its old size, so callers must
        // look at src.
        src.w = src.h = 0;
        return;
    }
    if (SDL_RectEquals(&kept, &src)) return;
    // Target pixels per source pixel. SDL reports no intersection for an empty rectangle, so src
    // has a size here and the divisions hold.
    const double scaleX = static_cast<double>(dst.w) / src.w, scaleY = static_cast<double>(dst.h) / src.h;
    const int cutLeft = kept.x - src.x, cutRight = src.x + src.w - (kept.x + kept.w);
    const int cutTop = kept.y - src.y, cutBottom = src.y + src.h - (kept.y + kept.h);
    // Edges are placed by their distance from the copy's own edges, so a 1 : 1 copy stays exact.
    const int startX = static_cast<int>(std::lround((flip & SDL_FLIP_HORIZONTAL ? cutRight : cutLeft) * scaleX));
    // If a source 10 wide fills a target 20 wide and its first 2 columns are cut, 4 target pixels
    // go from the left side, or from the right side when flipped, and 16 remain.
    const int endX = static_cast<int>(std::lround((flip & SDL_FLIP_HORIZONTAL ? cutLeft : cutRight) * scaleX));
    const int startY = static_cast<int>(std::lround((flip & SDL_FLIP_VERTICAL ? cutBottom : cutTop) * scaleY));
    const int endY = static_cast<int>(std::lround((flip & SDL_FLIP_VERTICAL ? cutTop : cutBottom) * scaleY));
    dst = {dst.x + startX, dst.y + startY, dst.w - startX - endX, dst.h - startY - endY};
    src = kept;
}

// The first pass goes front to back and hides what earlier-met covers conceal; the second finds
// the rearmost op still shown and tests whether it fills the target.
bool HideCovered(std::vector<DrawOp>& ops, int targetWidth, int targetHeight) {
    // A few of the largest opaque rectangles met so far, going front to back.
    constexpr std::size_t kCovers = 6;
    std::vector<SDL_Rect> covers;
    auto area = [](const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; };
    for (auto op = ops.rbegin(); op != ops.rend(); ++op) {
        SDL_Rect shown = op->dst;
        if (op->clip && !SDL_IntersectRect(&op->dst, &*op->clip, &shown)) {
            op->hidden = true;
            continue;
        }
        // An op must fit inside a single cover. One hidden only by several together is still
        // drawn, which costs time but does not change the picture.
        if (std::any_of(covers.begin(), covers.end(), [&](const SDL_Rect& c) { return Inside(shown, c); })) {
            op->hidden = true;
            continue;
        }
        // For triangles dst is only the bounding box, which they may not fill, so they cannot
        // serve as covers.
        if (!op->opaque || op->kind == DrawOp::Kind::Triangles) continue;
        if (covers.size() < kCovers) {
            covers.push_back(shown);
        } else {
            auto smallest =
                std::min_element(covers.begin(), covers.end(), [&](auto& a, auto& b) { return area(a) < area(b); });
            // Once the list is full, a larger rectangle replaces the smallest, as it is likelier
            // to hide something.
            if (area(shown) > area(*smallest)) *smallest = shown;
        }
    }
    const SDL_Rect whole{0, 0, targetWidth, targetHeight};
    // The first op not hidden decides the answer. If none is left the result is false, and the
    // target still has to be cleared.
    for (const DrawOp& op : ops) {
        if (op.hidden) continue;
        if (!op.opaque || op.kind == DrawOp::Kind::Triangles) return false;
        SDL_Rect shown = op.dst;
        // The return value can be ignored, because ops that miss their clip were hidden in the
        // first pass.
        if (op.clip) SDL_IntersectRect(&op.dst, &*op.clip, &shown);
        return Inside(whole, shown);
    }
    return false;
}

}  // namespace tw
