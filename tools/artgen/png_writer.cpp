/*
 * Encodes a finished canvas as a PNG through libpng. WritePng picks RGB or RGBA, has StraightRows
 * convert the pixels into a packed buffer, opens the file and hands both to EncodeRows. The same
 * alpha choice must reach both helpers, because it sets the bytes per pixel for the one that
 * writes the buffer and the one that reads it. The buffer lives in WritePng, outside the function
 * that libpng's error jump returns to.
 */
#include "png_writer.h"

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace artgen {
namespace {

// Cairo keeps premultiplied native-endian ARGB; PNG wants straight RGBA bytes.
std::vector<unsigned char> StraightRows(const Canvas& canvas, bool withAlpha) {
    // Cairo may still hold pending drawing, so the surface is flushed before its memory is read
    // directly.
    cairo_surface_flush(canvas.Surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
    const int stride = cairo_image_surface_get_stride(canvas.Surface());
    const int channels = withAlpha ? 4 : 3;
    // The cast comes first so that the product is computed in size_t and not in int.
    std::vector<unsigned char> out(static_cast<std::size_t>(canvas.Width()) * canvas.Height() * channels);
    unsigned char* dst = out.data();
    for (int y = 0; y < canvas.Height(); ++y) {
        // Rows are stride bytes apart, which can be more than width * 4, so each row start is
        // computed afresh.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < canvas.Width(); ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (a != 0 && a != 255) {
                // Undoes the premultiplication, with a / 2 added to round to nearest: r = 64 at a
                // = 128 gives (16320 + 64) / 128 = 128. Alpha 255 needs no change and alpha 0
                // would divide by zero.
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            if (a == 0) r = g = b = 0;  // keeps transparent areas uniform, so they compress to nothing
            *dst++ = static_cast<unsigned char>(r);
            *dst++ = static_cast<unsigned char>(g);
            *dst++ = static_cast<unsigned char>(b);
            if (withAlpha) *dst++ = static_cast<unsigned char>(a);
        }
    }
    return out;
}

// Only plain locals here: libpng reports errors by longjmp.
bool EncodeRows(std::FILE* fp, const unsigned char* pixels, int width, int height, bool withAlpha) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 when first called. A later libpng error jumps back here with a nonzero
    // value, so this one branch cleans up after every failure from here on.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const int channels = withAlpha ? 4 : 3;
    png_init_io(png, fp);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Paeth rows with run-length deflate: a third of the default's time for
    // about a seventh more bytes on these flat, mostly transparent pictures.
    png_set_filter(png, 0, PNG_FILTER_PAETH);
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    // The buffer has no padding between rows: at width 10 in RGB, row 2 starts at byte 60.
    for (int y = 0; y < height; ++y)
        png_write_row(png, pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * channels);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const Canvas& canvas, const std::filesystem::path& file) {
    const bool withAlpha = !canvas.FullyOpaque();
    const std::vector<unsigned char> pixels = StraightRows(canvas, withAlpha);
    std::FILE* fp = std::fopen(file.c_str(), "wb");
    if (!fp) return false;
    const bool encoded = EncodeRows(fp, pixels.data(), canvas.Width(), canvas.Height(), withAlpha);
    // Buffered bytes may reach the disk only at fclose, so a full disk can first show up here.
    const bool closed = std::fclose(fp) == 0;
    if (!encoded || !closed) {
        std::error_code ignored;
        // The file is closed before it is removed, and the error_code overload keeps a failed
        // removal from throwing.
        std::filesystem::remove(file, ignored);
        return false;
    }
    return true;
}

}  // namespace artgen
