/*
 * Every route to a sprite ends in the texture overload: pixels are wrapped in a texture first, and
 * a file is decoded to pixels first.
 */
#include "platform/render/sprite.h"

#include "platform/render/png_codec.h"

namespace tw {

SpritePtr MakeSprite(std::string name, TexturePtr texture) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    // The size is read here, before the texture is moved away below.
    sprite->region = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite->texture = std::move(texture);
    return sprite;
}

SpritePtr MakeSprite(std::string name, PixelImage pixels) {
    auto texture = MakeTexture(std::move(pixels), name);
    return MakeSprite(std::move(name), std::move(texture));
}

std::string PictureName(const std::filesystem::path& path) {
    std::string name = path.filename().string();
    // A bare ".png" is kept whole, and the match is case sensitive, so "A.PNG" keeps its ending.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
    return name;
}

SpritePtr LoadSpriteFile(const std::filesystem::path& path, std::string* error) {
    auto pixels = LoadPngFile(path, error);
    if (!pixels) return nullptr;
    return MakeSprite(PictureName(path), std::move(*pixels));
}

}  // namespace tw
