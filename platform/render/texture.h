#pragma once
// A picture the renderer can draw: pixels in memory plus a version that rises with every
// change. The render device uploads it on the main thread the first time it is drawn and
// again after a change; the pixels themselves may be made on any thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/pixel_image.h"

namespace tw {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(PixelImage pixels, std::string name = {})
        : pixels_(std::move(pixels)), name_(std::move(name)) {}

    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }
    const std::string& name() const { return name_; }
    const PixelImage& pixels() const { return pixels_; }
    std::uint64_t version() const { return version_; }

    void SetPixels(PixelImage pixels) {
        pixels_ = std::move(pixels);
        ++version_;
    }

private:
    PixelImage pixels_;
    std::string name_;
    std::uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

inline TexturePtr MakeTexture(PixelImage pixels, std::string name = {}) {
    return std::make_shared<Texture>(std::move(pixels), std::move(name));
}

}  // namespace tw
