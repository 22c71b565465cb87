#pragma once
// Pictures read from files hold their pixels until the device uploads them. One not drawn
// within two seconds of arriving (the other character of the studio, a thumbnail far below
// the view) lets go of them: the device reads it again once it is shown.
#include <memory>
#include <vector>

#include "platform/render/texture.h"

namespace tw {

class UndrawnPictures {
public:
    static constexpr long long kFrames = 60;

    void Arrived(const TexturePtr& texture, long long frame) {
        if (texture && texture->devicePixels()) arrivals_.push_back({texture, frame});
    }
    // Called once a frame: the pictures that arrived kFrames ago or more let go.
    void LetGoOfOld(long long now);

private:
    struct Arrival {
        std::weak_ptr<Texture> texture;
        long long frame;
    };
    std::vector<Arrival> arrivals_;  // in the order they came
};

}  // namespace tw
