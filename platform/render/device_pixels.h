#pragma once
// Pixels in the order the render device keeps them (B G R A bytes: SDL's ARGB8888 on a
// little-endian machine), with the two facts drawing needs about them. Made on loader threads
// so that an upload is a single copy on the main thread.
#include <cstdint>
#include <vector>

#include "platform/render/pixel_image.h"

namespace tw {

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;  // from the top-left corner
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

struct DevicePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgra;
    bool opaque = false;
    // The smallest box holding every pixel that is not fully transparent, a pixel wider on
    // each side so that scaled copies sample the same edge.
    PixelBox content;

    bool empty() const { return width <= 0 || height <= 0; }
};

// Works out `opaque` and `content` from the pixels.
void MeasureContent(DevicePixels& pixels);
// RGBA pixels in the device's order, measured.
DevicePixels ToDevicePixels(const PixelImage& rgba);
// Swaps red and blue in place (RGBA ↔ BGRA), so a decoded picture needs no second buffer.
DevicePixels ToDevicePixels(PixelImage&& rgba);
// The picture resampled to width × height by area (each target pixel the average of the
// source it covers, weighted by alpha so edges keep their colour), measured.
DevicePixels Resample(const DevicePixels& source, int width, int height);

}  // namespace tw
