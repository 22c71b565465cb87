#pragma once
// A sprite: a named region of a shared texture. Its name is the picture's name (the file
// name without ".png"), which the game reads back to learn which piece is shown.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/transform.h"
#include "platform/render/texture.h"

namespace tw {

struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect region;                // pixels of the texture, from its lower-left corner
    Vec2 pivot{0.5f, 0.5f};     // within the region, 0..1
    float pixelsPerUnit = 100;  // world units of a sprite renderer

    float width() const { return region.width; }
    float height() const { return region.height; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A sprite covering all of `pixels`. Safe on any thread.
SpritePtr MakeSprite(std::string name, PixelImage pixels);
SpritePtr MakeSprite(std::string name, TexturePtr texture);
// Loads a PNG file as a sprite named after the file (without ".png"); null when the file is
// missing or broken, with the reason in `error`.
SpritePtr LoadSpriteFile(const std::filesystem::path& path, std::string* error = nullptr);
// The picture name of a file: "icons/17.png" → "17".
std::string PictureName(const std::filesystem::path& path);

}  // namespace tw
