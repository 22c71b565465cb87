#include "platform/assets/asset_reader.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/render/png_codec.h"
#include "platform/storage/files.h"
#include "platform/tasks/pack_fetch.h"

namespace tw {

namespace {

// The file's bytes, or the reason there are none, naming the file as the pack lists it.
std::optional<std::string> ReadPackFile(const PackFolder& pack, const std::string& file, std::string& problem) {
    const std::string shown = (pack.root() / file).string();
    std::string reason;
    auto path = pack.Resolve(file, &reason);
    if (!path) {
        problem = shown + ": " + reason;
        return std::nullopt;
    }
    AwaitPackFile(*path);  // the browser fetches the pack's files as they are asked for
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error)) {
        problem = shown + (std::filesystem::exists(*path, error) ? ": not a file" : ": missing");
        return std::nullopt;
    }
    auto bytes = ReadFileText(*path);
    if (!bytes) problem = shown + ": cannot be read";
    return bytes;
}

}  // namespace

AssetRead<DevicePixels> ReadPicture(const PackFolder& pack, const std::string& file) {
    AssetRead<DevicePixels> read;
    auto bytes = ReadPackFile(pack, file, read.problem);
    if (!bytes) return read;
    std::string reason;
    auto pixels = DecodePng(*bytes, &reason);
    if (!pixels) {
        read.problem = (pack.root() / file).string() + ": " + reason;
        return read;
    }
    read.value = ToDevicePixels(std::move(*pixels));
    return read;
}

AssetRead<SpritePtr> ReadSprite(const PackFolder& pack, const std::string& file, std::string name, bool keepPixels) {
    AssetRead<SpritePtr> read;
    AssetRead<DevicePixels> picture = ReadPicture(pack, file);
    if (!picture.problem.empty()) {
        read.problem = std::move(picture.problem);
        return read;
    }
    // The device keeps the only copy once it has uploaded it; a new drawn size or a new
    // device reads the file again.
    Texture::Reread reread = [pack, file]() -> std::optional<DevicePixels> {
        // The lambda holds its own copies of the pack and the file name, because the texture can
        // outlive this call and its arguments.
        AssetRead<DevicePixels> again = ReadPicture(pack, file);
        if (!again.problem.empty()) return std::nullopt;
        return std::move(again.value);
    };
    // Without keepPixels only the width and height are passed on, and the decoded pixels go when
    // this function returns. The name is not moved here because MakeSprite still needs it.
    auto texture = keepPixels
                       ? std::make_shared<Texture>(std::move(picture.value), name, std::move(reread))
                       : std::make_shared<Texture>(picture.value.width, picture.value.height, name, std::move(reread));
    read.value = MakeSprite(std::move(name), std::move(texture));
    return read;
}

AssetRead<std::string> ReadText(const PackFolder& pack, const std::string& file) {
    AssetRead<std::string> read;
    if (auto bytes = ReadPackFile(pack, file, read.problem)) read.value = std::move(*bytes);
    return read;
}

}  // namespace tw
