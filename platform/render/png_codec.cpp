/*
 * Turns PNG data into RGBA pixels through libpng's simplified png_image calls, and moves pictures
 * between files and memory. Loading reads the whole file and then decodes it from memory, while
 * the size query has libpng read just the header from an open file. Both refuse a side of zero or
 * above kMaxSide.
 */
#include "platform/render/png_codec.h"

#include <png.h>

#include <unistd.h>

#include <csetjmp>
#include <cstdio>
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
    // Checked before the pixel buffer is allocated: at the limit, 16384 * 16384 * 4 bytes is
    // already 1 GiB.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        if (error) *error = "unsupported picture size";
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    PixelImage out(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means tightly packed rows from the top, the layout PixelImage uses.
    // Success also releases libpng's state, so the normal return needs no free.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        if (error) *error = image.message[0] ? image.message : "broken PNG data";
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

std::optional<PngSize> ReadPngSize(const std::filesystem::path& path, std::string* error) {
    // Only a regular file: a FIFO under a picture's name would hold the start for ever.
    const int fd = OpenRegularFile(path, error);
    if (fd < 0) return std::nullopt;
    std::FILE* file = ::fdopen(fd, "rb");
    // fdopen owns the descriptor only once it succeeds; after that, fclose closes both.
    if (!file) {
        ::close(fd);
        if (error) *error = "cannot be read";
        return std::nullopt;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    const bool read = png_image_begin_read_from_stdio(&image, file);
    if (!read && error) *error = image.message[0] ? image.message : "not a PNG file";
    const bool fits = image.width > 0 && image.height > 0 && image.width <= kMaxSide && image.height <= kMaxSide;
    const PngSize size{static_cast<int>(image.width), static_cast<int>(image.height)};
    png_image_free(&image);
    std::fclose(file);
    // Comes before the size test so that libpng's own reason is not overwritten by the size
    // message.
    if (!read) return std::nullopt;
    if (!fits) {
        if (error) *error = "unsupported picture size";
        return std::nullopt;
    }
    return size;
}

std::optional<PixelImage> LoadPngFile(const std::filesystem::path& path, std::string* error) {
    auto bytes = ReadFileText(path);
    if (!bytes) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    return DecodePng(*bytes, error);
}

bool WritePngFile(const std::filesystem::path& path, const PixelImage& image, std::string* problem) {
    const std::string bytes = EncodePng(image);
    // Stopping here leaves a file already at the path untouched when encoding fails.
    if (bytes.empty()) {
        if (problem) *problem = "the picture could not be encoded";
        return false;
    }
    return WriteFileAtomic(path, bytes, true, problem);
}

}  // namespace tw
