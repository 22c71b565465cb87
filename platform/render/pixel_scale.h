#pragma once
// Shrinking a picture to fit a box, averaging the source pixels under each target pixel, so a
// thumbnail keeps only the memory it is drawn with.
#include "platform/render/pixel_image.h"

namespace tw {

// The picture scaled down (never up) to fit within maxWidth × maxHeight, keeping its aspect;
// a picture that already fits comes back unchanged.
PixelImage ShrinkToFit(const PixelImage& image, int maxWidth, int maxHeight);

}  // namespace tw
