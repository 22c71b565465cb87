#pragma once
#include <filesystem>

#include "work_list.h"

namespace artgen {

// Writes a mono 16-bit PCM WAV file. Samples are clipped to -1..1.
bool WriteWav(const Sound& sound, const std::filesystem::path& file);

}  // namespace artgen
