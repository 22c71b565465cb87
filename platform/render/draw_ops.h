#pragma once
// A frame's quads turned into what SDL is asked to do: copies snapped to whole pixels, plain
// rectangles filled, the rest as triangles, and those wholly under a later opaque one left
// out. Pure geometry, so the rules are testable without a renderer.
#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/render/draw_list.h"

namespace tw {

// A turned (not skewed) picture as one rotated copy: the region in its own pixels, the
// unturned target rectangle around the quad's centre, and the turn in degrees, clockwise on
// the screen. The software renderer turns the picture once instead of filling two textured
// triangles pixel by pixel, and SDL's triangles take a quarter turn for an unturned copy.
struct TurnPlace {
    SDL_Rect src{0, 0, 0, 0};
    SDL_FRect dst{0, 0, 0, 0};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

struct DrawOp {
    enum class Kind { Copy, Fill, Triangles };
    Kind kind = Kind::Copy;
    const DrawQuad* quad = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{0, 0, 0, 0};  // Copy: pixels of the uploaded copy
    SDL_Rect dst{0, 0, 0, 0};  // Copy, Fill: target pixels from the top; Triangles: their bounds
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Rgba8 modulate{255, 255, 255,
                   255};  // the colour and alpha SDL multiplies by (the tint, less what a copy has baked in)
    bool opaque = false;  // every pixel of `dst` (inside the clip) is painted over fully
    std::optional<SDL_Rect> clip;
    bool hidden = false;
    std::optional<TurnPlace> turn;  // Triangles of a turned picture: drawn as one rotated copy
};

// Where an axis-aligned textured quad lands: the picture's region in its own pixels (a
// texture of width × height) and the target rectangle, edges rounded to whole pixels and the
// region's own size kept when the target is within half a pixel of it, so 1 : 1 copies stay
// 1 : 1. Null when the quad is turned; an empty `dst` when it covers no pixel.
struct CopyPlace {
    SDL_Rect src;
    SDL_Rect dst;
    SDL_RendererFlip flip;
};
std::optional<CopyPlace> PlaceCopy(const DrawQuad& quad, int width, int height, float targetHeight);
// A textured quad turned but not skewed (nor axis-aligned), for a texture of width × height;
// null for any other shape.
std::optional<TurnPlace> PlaceTurned(const DrawQuad& quad, int width, int height, float targetHeight);
// An axis-aligned quad's target rectangle, snapped; null when it is turned.
std::optional<SDL_Rect> PlaceRect(const DrawQuad& quad, float targetHeight);
// The bounds of any quad in target pixels from the top.
SDL_Rect QuadBounds(const DrawQuad& quad, float targetHeight);
// The clip of a quad in target pixels from the top (whole pixels that are partly inside).
SDL_Rect ClipRect(const PixelRect& clip, float targetHeight);

// Shrinks a copy to the part of the source inside `content`, the target in step (on the
// mirrored side where the copy is mirrored).
void TrimToContent(const SDL_Rect& content, SDL_Rect& src, SDL_Rect& dst, SDL_RendererFlip flip);

// Marks ops that a later opaque op covers wholly; true when what is left starts with an
// opaque op over the whole target, so the frame need not be cleared first.
bool HideCovered(std::vector<DrawOp>& ops, int targetWidth, int targetHeight);

}  // namespace tw
