/*
 * Asks pictures that arrived long enough ago to drop their device pixels, then forgets them.
 */
#include "platform/render/undrawn_pictures.h"

#include <algorithm>

namespace tw {

void UndrawnPictures::LetGoOfOld(long long now) {
    // Frames rise along the list: an arrival at frame 10 stays at 69 and goes at 70.
    auto due = std::find_if(arrivals_.begin(), arrivals_.end(),
                            [now](const Arrival& a) { return a.frame + kFrames > now; });
    for (auto it = arrivals_.begin(); it != due; ++it)
        if (TexturePtr texture = it->texture.lock()) texture->DropDevicePixels();
    arrivals_.erase(arrivals_.begin(), due);
}

}  // namespace tw
