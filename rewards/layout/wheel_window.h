#pragma once
// The prize wheel window's content: the wheel with our segments and its pointer, the spin
// and extra-spin buttons, the rows panel (free spins, countdown, capsule machine), the coins
// for an advert, and the win, no-more-spins and seen-enough-adverts notices.
#include <array>

#include "platform/core/math.h"

namespace tw {

class PlayerCharacter;
class OutfitsHandler;
class SceneObject;
class SpinTheWheel;

struct WheelSegmentSpec {
    int amount;
    float chance;
};

struct WheelWindowLayout {
    static constexpr Vec2 kPanelSize{980, 1640};
    static constexpr float kWheelRadius = 300;
    static constexpr Vec2 kWheelCentre{0, 270};
    static constexpr int kSpinSeconds = 4;
    static constexpr int kCoinsForAdvert = 20;
    // Clockwise from the top; small wins are common, the 100 is rare (weights sum to 100).
    static constexpr std::array<WheelSegmentSpec, 8> kSegments = {{
        {5, 30},
        {50, 4},
        {10, 24},
        {25, 8},
        {15, 16},
        {100, 1},
        {20, 12},
        {40, 5},
    }};
};

// Fills `panel` of the pop-up `window`, whose `SpinTheWheel` (returned) settles the buttons
// each time it opens.
SpinTheWheel& BuildWheelWindow(SceneObject& window, SceneObject& panel, PlayerCharacter& playerCharacter,
                               OutfitsHandler* outfitsHandler);

}  // namespace tw
