#include "platform/render/png_codec.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "platform/storage/files.h"

namespace tw {

namespace {
// Larger pictures than this are not ours; refusing them keeps a broken header from asking
// for gigabytes.
constexpr png_uint_32 kMaxSide = 16384;
}  // namespace

std::optional<PixelImage> DecodePng(std::string_view bytes, std::string* error) {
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

namespace {

void AppendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

// One pass at zlib's fastest level with one cheap row filter: a photo of the studio is mostly
// flat colour, so this stays small while taking a fraction of the default's time.
std::string EncodePng(const PixelImage& source) {
    if (source.empty()) return {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    std::string out;
    out.reserve(source.rgba.size() / 4);
    if (setjmp(png_jmpbuf(png))) {  // libpng reports its errors by jumping back here
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendToString, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(source.width), static_cast<png_uint_32>(source.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(source.width) * 4;
    for (int y = 0; y < source.height; ++y)
        png_write_row(png, const_cast<png_bytep>(source.rgba.data() + static_cast<std::size_t>(y) * stride));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool WritePngFile(const std::filesystem::path& path, const PixelImage& image) {
    const std::string bytes = EncodePng(image);
    return !bytes.empty() && WriteFileAtomic(path, bytes);
}

}  // namespace tw
