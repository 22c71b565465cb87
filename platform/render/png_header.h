#pragma once
// A look at a PNG's header before anything is allocated for it: the picture's size must be
// one the game draws and one the file's bytes can possibly hold.
#include <string>
#include <string_view>

namespace tw {

// No picture of the pack is larger; screenshots are screen-sized and the screen is at most this.
inline constexpr unsigned kMaxPictureSide = 4096;

// False (and why, in `error`) for a header that claims a size beyond kMaxPictureSide, or more
// pixels than `bytes` can hold at deflate's best ratio. A header too short to read passes:
// the decoder itself rejects it.
bool PngHeaderSizeIsPlausible(std::string_view bytes, std::string* error = nullptr);

}  // namespace tw
