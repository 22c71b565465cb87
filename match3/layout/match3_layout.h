#pragma once
// Where the minigame's pieces sit, in canvas reference units (1080 × 1920, origin at the
// centre), and the board's size.
#include "platform/core/math.h"

namespace tw {

struct Match3Layout {
    static constexpr int kColumns = 8, kRows = 8;
    static constexpr int kTileCount = 6;        // pictures "Match3/Tiles/1.png" .. "6.png"
    static constexpr float kBoardScale = 1000;  // board units to canvas units
    static constexpr float kTilePixels = 128;   // the pictures' size
    static constexpr float kTileFill = 0.94f;   // of a cell the picture covers
    static constexpr float kBoardCentreY = -80;
    static constexpr Vec2 kBackdropPadding{40, 40};
    static constexpr Vec2 kOpenButton{250, -820};
    static constexpr float kOpenButtonSize = 140;
    static constexpr Vec2 kPanelSize{1000, 1000};  // covers the board's backdrop
    static constexpr Vec2 kPanelButton{640, 120};
};

}  // namespace tw
