#pragma once
// Where the picture controls sit on the 1080 × 1920 reference canvas.
#include "platform/core/math.h"

namespace tw {

struct ScreenshotLayout {
    // Under the view buttons of the right column (which end 980 units from the top), and with
    // the gallery button's caption clear of the item panel (whose top is 1300 units down).
    static constexpr Vec2 kColumnPosition{-100, -1128};
    static constexpr Vec2 kColumnSize{170, 288};
    static constexpr float kSideButton = 116;
    static constexpr float kSideSpacing = 144;
    // Left of the configuration gear in the top bar.
    static constexpr Vec2 kPicturesButtonPosition{-270, -110};
    // Windows: a picture is shown at the screen's 9 : 16. The viewer opens over the gallery at
    // its size, so it covers it whole and its close button sits where the gallery's does.
    static constexpr Vec2 kGalleryPanel{980, 1560};
    static constexpr Vec2 kPicturePanel = kGalleryPanel;
    static constexpr Vec2 kPictureHolder{558, 992};
    static constexpr float kPictureY = 60;  // the picture's centre in its window
    static constexpr float kShareY = -570;
    static constexpr Vec2 kGalleryList{900, 1270};
    static constexpr Vec2 kThumbnail{270, 480};
    static constexpr float kThumbnailSpacing = 24;
    static constexpr int kThumbnailColumns = 3;
    static constexpr Vec2 kNoticePanel{860, 700};
    static constexpr Vec2 kSharePanel{860, 900};
    static constexpr Vec2 kShareButton{600, 124};
    static constexpr float kShareFirstY = 170;
    static constexpr float kShareButtonStep = 150;
};

}  // namespace tw
