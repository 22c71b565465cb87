#pragma once
// What a prepared copy of a picture bakes in besides its size: a tint multiplied into its
// colours and a turn, so the frame draws it as a plain blended copy (the software renderer's
// colour modulation and rotated copies are its slow paths). Made on the preparing threads.
#include <vector>

#include "platform/render/device_pixels.h"

namespace tw {

// Every pixel's colour multiplied by `tint` (alpha kept), as the renderer's modulation does.
void MultiplyTint(DevicePixels& pixels, Rgba8 tint);

// The pixels of a prepared copy and, for a turned one, where the picture's centre lies in them
// and the bands of rows it is drawn in, each cut to the columns with pixels in it (so the empty
// corners of a turned picture are not blended).
struct PreparedPixels {
    DevicePixels pixels;
    double pivotX = 0, pivotY = 0;
    std::vector<PixelBox> bands;
};
// A picture turned `degrees` clockwise on the screen about its centre (mirrored left to right
// first with `mirror`), as a rotated copy would place it. Only the box around its turned
// content is kept.
PreparedPixels Turn(const DevicePixels& source, double degrees, bool mirror);
// Rows in bands cut to what has pixels, a band as tall as drawing it as one copy pays: an extra
// copy costs about as much as blending `pixelsPerCopy` empty pixels.
std::vector<PixelBox> ContentBands(const DevicePixels& pixels, int pixelsPerCopy);

}  // namespace tw
