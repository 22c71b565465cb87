#pragma once
// An off-screen target a camera can draw into instead of the screen. After the camera's
// render its pixels are here, ready to be read (the in-game capture reads them in its
// post-render hook).
#include <memory>

#include "platform/render/pixel_image.h"

namespace tw {

struct RenderTexture {
    RenderTexture(int w, int h, int depthBits = 16) : width(w), height(h), depth(depthBits) {}
    int width;
    int height;
    int depth;
    PixelImage pixels;  // filled by each render of a camera that targets it
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace tw
