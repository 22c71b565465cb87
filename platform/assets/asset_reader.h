#pragma once
// Reading one asset of the pack from disk, the part of a load that runs on a loader thread.
// Pure functions of the file system: no scene, no log. A failure comes back as a problem
// text that names the file, for the main thread to log.
#include <string>

#include "platform/assets/pack_folder.h"
#include "platform/render/sprite.h"

namespace tw {

template <class Value>
struct AssetRead {
    Value value{};
    std::string problem;  // empty when the read succeeded
};

// Decodes the PNG `file` into the device's pixel order, opacity and bounds measured.
AssetRead<DevicePixels> ReadPicture(const PackFolder& pack, const std::string& file);
// Decodes the PNG `file` into a sprite named `name`. Without `keepPixels` the picture is only
// checked and measured; it is read again when first drawn (a library loaded for later).
AssetRead<SpritePtr> ReadSprite(const PackFolder& pack, const std::string& file, std::string name,
                                bool keepPixels = true);
AssetRead<std::string> ReadText(const PackFolder& pack, const std::string& file);

}  // namespace tw
