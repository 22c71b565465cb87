#pragma once
// Stretches a picture to another size while its borders keep their shape (round corners of
// panels and pill buttons stay round).
#include "platform/render/pixel_image.h"

namespace tw {

// `border` source pixels at each edge are scaled by `borderScale` and not stretched; the
// middle is stretched to fill. Borders shrink together when the target is too small.
PixelImage NineSlice(const PixelImage& source, int width, int height, int border, float borderScale);

}  // namespace tw
