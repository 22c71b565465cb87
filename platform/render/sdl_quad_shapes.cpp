#include "platform/render/sdl_quad_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw {

// An axis-aligned quad (possibly mirrored) can go through the renderer's copy path, which
// the software renderer blits far faster than it fills triangles.
bool AsRectCopy(const DrawQuad& quad, const Texture& texture, float targetHeight, SDL_Rect& src, SDL_FRect& dst,
                SDL_RendererFlip& flip) {
    const auto& c = quad.corners;
    const auto& uv = quad.uvs;
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return false;
    if (uv[0].y != uv[1].y || uv[2].y != uv[3].y || uv[0].x != uv[3].x || uv[1].x != uv[2].x) return false;
    const float left = std::min(c[0].x, c[1].x), right = std::max(c[0].x, c[1].x);
    const float bottom = std::min(c[0].y, c[3].y), top = std::max(c[0].y, c[3].y);
    if (right - left < 0.5f || top - bottom < 0.5f) return true;  // nothing to draw; dst stays empty
    // Mirrored when the texture runs against the screen's direction on that axis.
    const bool mirrorX = (c[1].x < c[0].x) != (uv[1].x < uv[0].x);
    const bool mirrorY = (c[3].y < c[0].y) != (uv[3].y > uv[0].y);
    const float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
    const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
    src = {static_cast<int>(std::lround(u0 * texture.width())), static_cast<int>(std::lround(v0 * texture.height())),
           static_cast<int>(std::lround((u1 - u0) * texture.width())), static_cast<int>(std::lround((v1 - v0) * texture.height()))};
    dst = {left, targetHeight - top, right - left, top - bottom};
    flip = static_cast<SDL_RendererFlip>((mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0));
    return true;
}

// A turned (not skewed) picture can go through the renderer's rotating copy, which the
// software renderer does with one rotation of the picture instead of filling two textured
// triangles pixel by pixel. `angle` is in degrees, clockwise on the screen.
bool AsTurnedCopy(const DrawQuad& quad, const Texture& texture, float targetHeight, SDL_Rect& src, SDL_FRect& dst,
                  double& angle, SDL_RendererFlip& flip) {
    const auto& uv = quad.uvs;
    if (uv[0].y != uv[1].y || uv[2].y != uv[3].y || uv[0].x != uv[3].x || uv[1].x != uv[2].x) return false;
    std::array<Vec2, 4> p;  // the corners on the screen, y down
    for (int i = 0; i < 4; ++i) p[i] = {quad.corners[i].x, targetHeight - quad.corners[i].y};
    const Vec2 across{p[1].x - p[0].x, p[1].y - p[0].y}, down{p[0].x - p[3].x, p[0].y - p[3].y};
    const float w = std::hypot(across.x, across.y), h = std::hypot(down.x, down.y);
    if (w < 0.5f || h < 0.5f) return false;
    const float skew = across.x * down.x + across.y * down.y;
    const float farX = p[1].x + p[3].x - p[0].x - p[2].x, farY = p[1].y + p[3].y - p[0].y - p[2].y;
    if (std::abs(skew) > 1e-3f * w * h || std::abs(farX) + std::abs(farY) > 0.05f) return false;
    // The directions in which the picture's columns and rows advance on the screen.
    const float su = uv[1].x < uv[0].x ? -1.0f : 1.0f, sv = uv[0].y < uv[3].y ? -1.0f : 1.0f;
    const Vec2 u{across.x * su, across.y * su}, v{down.x * sv, down.y * sv};
    const bool mirrored = u.x * v.y - u.y * v.x < 0;
    angle = std::atan2(mirrored ? -u.y : u.y, mirrored ? -u.x : u.x) * 180.0 / 3.14159265358979323846;
    flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    const float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
    const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
    src = {static_cast<int>(std::lround(u0 * texture.width())), static_cast<int>(std::lround(v0 * texture.height())),
           static_cast<int>(std::lround((u1 - u0) * texture.width())), static_cast<int>(std::lround((v1 - v0) * texture.height()))};
    const float cx = (p[0].x + p[1].x + p[2].x + p[3].x) / 4, cy = (p[0].y + p[1].y + p[2].y + p[3].y) / 4;
    dst = {cx - w / 2, cy - h / 2, w, h};
    return src.w > 0 && src.h > 0;
}

// An axis-aligned quad without a texture is a filled rectangle: the software renderer fills
// (and blends) those row by row, far faster than it rasterises two triangles.
bool AsFillRect(const DrawQuad& quad, float targetHeight, SDL_FRect& dst) {
    const auto& c = quad.corners;
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return false;
    const float left = std::min(c[0].x, c[1].x), right = std::max(c[0].x, c[1].x);
    const float bottom = std::min(c[0].y, c[3].y), top = std::max(c[0].y, c[3].y);
    dst = {left, targetHeight - top, right - left, top - bottom};
    return true;
}

SDL_Rect ContentBounds(const PixelImage& pixels) {
    int left = pixels.width, right = -1, top = pixels.height, bottom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = pixels.rgba.data() + static_cast<std::size_t>(y) * pixels.width * 4;
        int first = -1, last = -1;
        for (int x = 0; x < pixels.width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {0, 0, 0, 0};
    left = std::max(left - 1, 0), top = std::max(top - 1, 0);
    right = std::min(right + 1, pixels.width - 1), bottom = std::min(bottom + 1, pixels.height - 1);
    return {left, top, right - left + 1, bottom - top + 1};
}

// Piece pictures are mostly transparent: copying only the part with pixels in it spares the
// software renderer blending nothing over most of the screen. The target rectangle shrinks in
// step, on the mirrored side where the copy is mirrored.
void TrimToContent(const SDL_Rect& content, SDL_Rect& src, SDL_FRect& dst, SDL_RendererFlip flip) {
    SDL_Rect kept;
    if (!SDL_IntersectRect(&src, &content, &kept)) {
        src.w = src.h = 0;
        return;
    }
    if (kept.x == src.x && kept.y == src.y && kept.w == src.w && kept.h == src.h) return;
    const float scaleX = dst.w / static_cast<float>(src.w), scaleY = dst.h / static_cast<float>(src.h);
    const int cutLeft = kept.x - src.x, cutRight = src.x + src.w - (kept.x + kept.w);
    const int cutTop = kept.y - src.y, cutBottom = src.y + src.h - (kept.y + kept.h);
    dst.x += static_cast<float>(flip & SDL_FLIP_HORIZONTAL ? cutRight : cutLeft) * scaleX;
    dst.y += static_cast<float>(flip & SDL_FLIP_VERTICAL ? cutBottom : cutTop) * scaleY;
    dst.w = static_cast<float>(kept.w) * scaleX;
    dst.h = static_cast<float>(kept.h) * scaleY;
    src = kept;
}

}  // namespace tw
