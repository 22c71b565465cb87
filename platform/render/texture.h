#pragma once
// A picture the renderer can draw, at its own size, plus a version that rises with every
// change. Pictures made in memory keep their RGBA pixels. Pictures read from files arrive in
// the device's order and let go of them once the device holds its copy; a way to read them
// again comes with them, for another drawn size or a new device.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/device_pixels.h"
#include "platform/render/pixel_image.h"

namespace tw {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Reads the picture again; runs on any thread, so it touches nothing shared.
    using Reread = std::function<std::optional<DevicePixels>()>;

    explicit Texture(PixelImage pixels, std::string name = {})
        : pixels_(std::move(pixels)), name_(std::move(name)), width_(pixels_.width), height_(pixels_.height) {}
    Texture(DevicePixels pixels, std::string name, Reread reread)
        : name_(std::move(name)),
          width_(pixels.width),
          height_(pixels.height),
          device_(std::make_shared<const DevicePixels>(std::move(pixels))),
          reread_(std::move(reread)) {}
    // A picture of width × height known only by how to read it.
    Texture(int width, int height, std::string name, Reread reread)
        : name_(std::move(name)), width_(width), height_(height), reread_(std::move(reread)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // The RGBA pixels of a picture made in memory; empty for one read from a file.
    const PixelImage& pixels() const { return pixels_; }
    std::uint64_t version() const { return version_; }

    // The pixels in the device's order while this picture still holds them (files: until
    // uploaded), or null.
    std::shared_ptr<const DevicePixels> devicePixels() const { return device_; }
    const Reread& reread() const { return reread_; }
    // Starts fetching what a draw reads of this picture: its size, its version and the
    // counts of the shared pointer holding it (made by make_shared, just before it).
    void Prefetch() const {
        __builtin_prefetch(reinterpret_cast<const char*>(this) - 16, 1);
        __builtin_prefetch(&width_);
        __builtin_prefetch(&version_);
    }
    // Called by the device once it has its copy; only pictures that can be read again let go.
    void DropDevicePixels() {
        if (reread_) device_.reset();
    }

    void SetPixels(PixelImage pixels) {
        pixels_ = std::move(pixels);
        width_ = pixels_.width;
        height_ = pixels_.height;
        device_.reset();
        reread_ = nullptr;
        ++version_;
    }

private:
    PixelImage pixels_;
    std::string name_;
    int width_ = 0, height_ = 0;
    std::shared_ptr<const DevicePixels> device_;
    Reread reread_;
    std::uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

inline TexturePtr MakeTexture(PixelImage pixels, std::string name = {}) {
    return std::make_shared<Texture>(std::move(pixels), std::move(name));
}

}  // namespace tw
