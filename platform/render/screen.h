#pragma once
// The screen as the game sees it: pixels of the drawable area and the safe area within it
// (origin at the lower-left corner). On the desktop the safe area is the whole window.
#include "platform/core/transform.h"

namespace tw {

struct Screen {
    int width = 540;
    int height = 960;
    Rect safeArea{0, 0, 540, 960};
    float dpi = 96;
    // Window pixels left of the game's picture: a landscape window shows the portrait game in
    // its middle (see pillarbox.h), and pointer positions are taken from there.
    int left = 0;

    float aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
    void SetSize(int w, int h) {
        width = w;
        height = h;
        safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    }
};

}  // namespace tw
