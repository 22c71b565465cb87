#include "platform/render/png_codec.h"

#include <png.h>

#include <cstring>

#include "platform/render/png_header.h"
#include "platform/storage/files.h"

namespace tw {

namespace {
// Larger pictures than this are not ours; refusing them keeps a broken header from asking
// for gigabytes.
constexpr png_uint_32 kMaxSide = 16384;
}  // namespace

std::optional<PixelImage> DecodePng(std::string_view bytes, std::string* error) {
    if (!PngHeaderSizeIsPlausible(bytes, error)) return std::nullopt;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        if (error) *error = image.message[0] ? image.message : "not a PNG file";
        return std::nullopt;
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        if (error) *error = "unsupported picture size";
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    PixelImage out(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        if (error) *error = image.message[0] ? image.message : "broken PNG data";
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

std::optional<PixelImage> LoadPngFile(const std::filesystem::path& path, std::string* error) {
    auto bytes = ReadFileText(path);
    if (!bytes) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    return DecodePng(*bytes, error);
}

std::string EncodePng(const PixelImage& source) {
    if (source.empty()) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(source.width);
    image.height = static_cast<png_uint_32>(source.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, source.rgba.data(), 0, nullptr)) return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, source.rgba.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

bool WritePngFile(const std::filesystem::path& path, const PixelImage& image) {
    const std::string bytes = EncodePng(image);
    return !bytes.empty() && WriteFileAtomic(path, bytes);
}

}  // namespace tw
