#pragma once
// Game time and real time as the frame loop advances them. Under the driver and in tests
// every frame is exactly 1/30 s, so both clocks are exact.

namespace tw {

class GameClock {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
    // The frame of repeatable runs (the driver, tests, a deterministic game): a whole number
    // of frames per second keeps both clocks exact.
    static constexpr int kDeterministicFrameRate = 30;
    static constexpr double kDeterministicFrame = 1.0 / kDeterministicFrameRate;

    double time = 0;       // game seconds since start (scaled)
    double deltaTime = 0;  // game seconds of this frame
    double realtime = 0;   // real seconds since start
    double unscaledDeltaTime = 0;
    double fixedTime = 0;  // game time of the last fixed step
    double timeScale = 1;
    long long frameCount = 0;
    long long fixedStepCount = 0;
    int targetFrameRate = 30;

    double fixedDeltaTime() const { return kFixedDeltaTime; }
};

}  // namespace tw
