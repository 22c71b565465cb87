#pragma once
// How a quad of the draw list maps onto the SDL renderer's fast paths: a straight copy, a
// turned copy, a filled rectangle. Each answers false for a quad of another shape, which
// then goes through the renderer's textured triangles.
#include <SDL.h>

#include "platform/render/draw_list.h"
#include "platform/render/pixel_image.h"
#include "platform/render/texture.h"

namespace tw {

// An axis-aligned picture, possibly mirrored: `src` in texture pixels, `dst` on the screen
// (y down). True with an empty `dst` for a quad too thin to show.
bool AsRectCopy(const DrawQuad& quad, const Texture& texture, float targetHeight, SDL_Rect& src, SDL_FRect& dst,
                SDL_RendererFlip& flip);
// A turned (not skewed) picture: `dst` is the unturned rectangle around the quad's centre,
// `angle` in degrees, clockwise on the screen.
bool AsTurnedCopy(const DrawQuad& quad, const Texture& texture, float targetHeight, SDL_Rect& src, SDL_FRect& dst,
                  double& angle, SDL_RendererFlip& flip);
// An axis-aligned quad: the rectangle on the screen (y down).
bool AsFillRect(const DrawQuad& quad, float targetHeight, SDL_FRect& dst);

// The smallest rectangle holding every pixel that is not fully transparent, and a pixel more
// on each side so that scaled copies sample the same edge.
SDL_Rect ContentBounds(const PixelImage& pixels);
// Shrinks a straight copy to the part of the picture with pixels in it (`content`).
void TrimToContent(const SDL_Rect& content, SDL_Rect& src, SDL_FRect& dst, SDL_RendererFlip flip);

}  // namespace tw
