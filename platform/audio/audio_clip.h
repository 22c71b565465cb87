#pragma once
// A sound: a file the mixer plays, with its length read from the file's header.
#include <filesystem>
#include <memory>
#include <string>

namespace tw {

struct AudioClip {
    std::string name;
    std::filesystem::path path;
    double length = 0;  // seconds; 0 when the header could not be read
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A clip for a WAV file, named after it (without ".wav"). The file is only checked here;
// the mixer decodes it on first play. Null when the file is missing.
AudioClipPtr LoadAudioClip(const std::filesystem::path& path);
// The length in seconds of a PCM WAV file, or 0.
double WavLength(const std::filesystem::path& path);

}  // namespace tw
