/*
 * Builds clips from files on disk and works out a WAV file's length from its chunk headers,
 * without reading the samples.
 */
#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

namespace tw {

namespace {
// The top byte is widened to unsigned first, since shifting it as an int could reach the sign bit.
std::uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }
}  // namespace

double WavLength(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return 0;
    std::uint32_t byteRate = 0;
    // Walk the chunks: "fmt " gives the byte rate, "data" the size.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return 0;
        const std::uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            byteRate = Le32(fmt + 8);
            // Skips the rest of the chunk after the 16 bytes read, plus the pad byte that follows
            // an odd size: a size of 18 skips 2.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // For example, 176400 bytes at 88200 per second give 2 seconds. A "data" chunk met
            // before "fmt " gives 0.
            return byteRate ? static_cast<double>(size) / byteRate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

AudioClipPtr LoadAudioClip(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = path.stem().string();
    clip->path = path;
    clip->length = WavLength(path);
    return clip;
}

}  // namespace tw
