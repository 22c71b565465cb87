// Writing PNGs. A photo is 1080 × 1920: deflating its 8 MB on one thread is most of the time
// from the tap to the file, so the rows are cut into strips that are filtered and deflated side
// by side and joined into one zlib stream. Each strip ends on a byte boundary (a sync flush) and
// refers only to its own bytes, so the joined stream is an ordinary one that any reader takes.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/render/png_codec.h"

namespace tw {

namespace {

constexpr int kRowsPerStripAtLeast = 64;
constexpr unsigned kMostStrips = 8;

struct Strip {
    int firstRow = 0;
    int endRow = 0;
    std::string deflated;
    uLong adler = 0;
    uLong rawLength = 0;
    bool ok = false;
};

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void AppendChunk(std::string& out, const char (&type)[5], std::string_view data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out.append(data);
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.data() + typeAt), static_cast<uInt>(4));
    // zlib takes a null buffer as "give me the initial value", which an empty chunk's data is.
    if (!data.empty()) crc = crc32_z(crc, reinterpret_cast<const Bytef*>(data.data()), data.size());
    AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Each row as PNG stores it: filter 1 ("sub"), every byte less the one a pixel to its left. The
// studio's pictures are mostly flat colour, which this turns into runs of zeros.
std::vector<Bytef> FilterRows(const PixelImage& image, int firstRow, int endRow) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<Bytef> rows((stride + 1) * static_cast<std::size_t>(endRow - firstRow));
    Bytef* out = rows.data();
    for (int y = firstRow; y < endRow; ++y) {
        const std::uint8_t* row = image.rgba.data() + static_cast<std::size_t>(y) * stride;
        *out++ = 1;
        for (std::size_t i = 0; i < 4 && i < stride; ++i) *out++ = row[i];
        for (std::size_t i = 4; i < stride; ++i) *out++ = static_cast<Bytef>(row[i] - row[i - 4]);
    }
    return rows;
}

void DeflateStrip(const PixelImage& image, Strip& strip, bool last) {
    std::vector<Bytef> raw = FilterRows(image, strip.firstRow, strip.endRow);
    strip.rawLength = static_cast<uLong>(raw.size());
    strip.adler = adler32_z(adler32(0L, Z_NULL, 0), raw.data(), raw.size());
    z_stream stream{};
    // Raw deflate: the one zlib header and checksum are written around the joined strips.
    if (deflateInit2(&stream, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    strip.deflated.resize(deflateBound(&stream, static_cast<uLong>(raw.size())) + 16);
    stream.next_in = raw.data();
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = reinterpret_cast<Bytef*>(strip.deflated.data());
    stream.avail_out = static_cast<uInt>(strip.deflated.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    strip.ok = last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
    strip.deflated.resize(stream.total_out);
    deflateEnd(&stream);
}

std::vector<Strip> CutIntoStrips(int height) {
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const int count = std::clamp(height / kRowsPerStripAtLeast, 1, static_cast<int>(std::min(threads, kMostStrips)));
    std::vector<Strip> strips(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        strips[static_cast<std::size_t>(i)].firstRow = height * i / count;
        strips[static_cast<std::size_t>(i)].endRow = height * (i + 1) / count;
    }
    return strips;
}

}  // namespace

std::string EncodePng(const PixelImage& image) {
    if (image.empty()) return {};
    // One row's bytes must fit zlib's 32-bit counts; far beyond any picture of ours.
    if (static_cast<std::uint64_t>(image.width) * 4 + 1 > 0x7FFFFFFF / static_cast<std::uint64_t>(image.height))
        return {};
    std::vector<Strip> strips = CutIntoStrips(image.height);
    {
        std::vector<std::jthread> workers;
        for (std::size_t i = 1; i < strips.size(); ++i) {
            const bool last = i + 1 == strips.size();
            try {
                workers.emplace_back([&image, &strip = strips[i], last] { DeflateStrip(image, strip, last); });
            } catch (const std::system_error&) {  // no thread to be had: this one does it
                DeflateStrip(image, strips[i], last);
            }
        }
        DeflateStrip(image, strips[0], strips.size() == 1);
    }

    std::string stream = {'\x78', '\x01'};  // deflate, 32 KB window, fastest level
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const Strip& strip : strips) {
        if (!strip.ok) return {};
        stream += strip.deflated;
        adler = adler32_combine(adler, strip.adler, static_cast<z_off_t>(strip.rawLength));
    }
    AppendBigEndian(stream, static_cast<std::uint32_t>(adler));

    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(image.width));
    AppendBigEndian(header, static_cast<std::uint32_t>(image.height));
    header += std::string{'\x08', '\x06', '\x00', '\x00', '\x00'};  // 8-bit RGBA, no interlace

    std::string out = "\x89PNG\r\n\x1a\n";
    out.reserve(stream.size() + 64);
    AppendChunk(out, "IHDR", header);
    AppendChunk(out, "IDAT", stream);
    AppendChunk(out, "IEND", {});
    return out;
}

}  // namespace tw
